#include "Form1.h"

#include "AccountValues.h"
#include "CaptionProgressBar.h"
#include "Form2.h"
#include "Main.h"
#include "MessageField.h"
#include "NumberListModel.h"
#include "NumberListStore.h"
#include "SmsSegments.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

Form1::Form1(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_model(new NumberListModel(this))
    , m_items(new ListItems(*m_model))
    , m_saveTimer(new QTimer(this))
    , m_pointer(new PointerFeedback(this))
{
    buildControls();
    // Every wait for curl shows its counter here, whichever window started the request.
    Progress::setCaptionSink([this](const QString& caption) { ProgressBar1->setCaption(caption); });
    Form2::setMainWindow(this);
    Form2::becomeWorkingCopy();
    // The list reaches the store after every change, so a killed process loses nothing; a
    // zero timer folds the many changes of one operation into one write.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(0);
    connect(m_saveTimer, &QTimer::timeout, this, [this] { SaveNumberList(*m_items); });
    Form_Load();
    CentreOnScreen(this);
    ListView1->setFocus();
    for (const auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(m_model, signal, this, &Form1::saveListSoon);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &Form1::saveListSoon);
    connect(m_model, &QAbstractItemModel::modelReset, this, &Form1::saveListSoon);
}

Form1::~Form1()
{
    Progress::setCaptionSink({});
    AccountValues::setWorkingCopy({});
    Form2::unload();
    delete m_items;
}

void Form1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(536, 585);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    PushButton9 = MakeButton(this, "PushButton9", QStringLiteral("Getting Started / Enter Your Twilio API Information"),
        Twips(120, 120, 7800, 405));
    ListView1 = MakeControl<QTreeView>(this, "ListView1", Twips(120, 630, 7800, 1590));
    PushButton6
        = MakeButton(this, "PushButton6", QStringLiteral("Add Phone Number or Numbers"), Twips(120, 2310, 3840, 405));
    PushButton3
        = MakeButton(this, "PushButton3", QStringLiteral("Load Numbers From Text File"), Twips(4080, 2310, 3840, 405));
    PushButton2 = MakeButton(
        this, "PushButton2", QStringLiteral("Add Country Code To All Numbers"), Twips(120, 2820, 3840, 405));
    PushButton4 = MakeButton(
        this, "PushButton4", QStringLiteral("Subtract Country Code From All"), Twips(4080, 2820, 3840, 405));
    PushButton1 = MakeButton(this, "PushButton1", QStringLiteral("Clear List"), Twips(120, 3330, 3840, 405));
    PushButton8
        = MakeButton(this, "PushButton8", QStringLiteral("Load Sample/Example Numbers"), Twips(4080, 3330, 3840, 405));
    PushButton5 = MakeButton(
        this, "PushButton5", QStringLiteral("What Country Calling Code Do I Use?"), Twips(120, 3840, 7800, 405));
    Frame2 = MakeControl<QGroupBox>(this, "Frame2", Twips(120, 4305, 7800, 3310));
    Frame2->setTitle(QStringLiteral("Message"));
    Text5 = MakeControl<MessageField>(Frame2, "Text5", Twips(240, 300, 7320, 2550));
    lblLabels5 = MakeControl<QLabel>(Frame2, "lblLabels5", Twips(240, 2940, 1695, 225));
    lblLabels5->setText(QStringLiteral("960 Characters Left"));
    lblSegments = MakeControl<QLabel>(Frame2, "lblSegments", Twips(4560, 2940, 3000, 225));
    lblSegments->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSegments->setText(SegmentLabel(EstimateSegments(QString())));
    PushButton17 = MakeButton(this, "PushButton17", QStringLiteral("Send Message"), Twips(120, 7740, 7800, 405));
    ProgressBar1 = MakeControl<CaptionProgressBar>(this, "ProgressBar1", Twips(120, 8260, 7800, 405));

    ListView1->setModel(m_model);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true); // keeps 100,000 rows fast
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setToolTip(
        QStringLiteral("Double-click item to remove it. Move | line to right and out of window to reveal full names."));
    ListView1->header()->setStretchLastSection(false);

    const QList<QWidget*> tabOrder { ListView1, PushButton6, PushButton3, PushButton2, PushButton4, PushButton1,
        PushButton8, PushButton5, Text5, PushButton17, ProgressBar1, Frame2, PushButton9 };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    connect(Text5, &QPlainTextEdit::textChanged, this, &Form1::Text5_Change);
    const QList<std::pair<QPushButton*, void (Form1::*)()>> handlers { { PushButton1, &Form1::PushButton1_Click },
        { PushButton2, &Form1::PushButton2_Click }, { PushButton3, &Form1::PushButton3_Click },
        { PushButton4, &Form1::PushButton4_Click }, { PushButton5, &Form1::PushButton5_Click },
        { PushButton6, &Form1::PushButton6_Click }, { PushButton8, &Form1::PushButton8_Click },
        { PushButton9, &Form1::PushButton9_Click }, { PushButton17, &Form1::PushButton17_Click } };
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);

    for (QPushButton* button : { PushButton1, PushButton2, PushButton3, PushButton4, PushButton5, PushButton6,
             PushButton8, PushButton9, PushButton17 })
        m_pointer->setRole(button, PointerFeedback::Role::Hand);
    for (QWidget* control : QList<QWidget*> { Frame2, ListView1 })
        m_pointer->setRole(control, PointerFeedback::Role::Arrow);
    for (QWidget* control : QList<QWidget*> { Text5, lblLabels5, lblSegments, ProgressBar1 })
        m_pointer->setRole(control, PointerFeedback::Role::Keep);
    m_pointer->follow();
}

int Form1::selectedItemIndex() const
{
    const QModelIndex current = ListView1->selectionModel()->currentIndex();
    if (!current.isValid() || !ListView1->selectionModel()->isSelected(current))
        return 0;
    return current.row() + 1;
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ListView1 || watched == ListView1->viewport()) && ListView1_Event(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void Form1::saveListSoon()
{
    m_saveTimer->start();
}
