// SPDX-License-Identifier: MIT
#include "ui/Dialogs.h"

#include "engine/ErrorTrap.h"
#include "engine/Platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

class RealDialogs final : public DialogSeam
{
public:
    // Builds a QMessageBox from the request and maps whichever button closed it back to a
    // DialogAnswer.
    DialogAnswer message(QWidget* parent, const MessageRequest& request) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(request.caption);
        box.setText(Dialogs::displayText(request.text));
        // Plain text, so a report containing angle brackets is shown as written and never rendered
        // as rich text.
        box.setTextFormat(Qt::PlainText);
        // A user copies the report, such as the list of numbers that failed, into other programs.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box.setIcon(request.icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
        QAbstractButton* checkDelivery = nullptr;
        switch (request.buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoDefaultNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // YesNoDefaultNo makes No the default, so Enter answers No.
            box.setDefaultButton(request.buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageButtons::OkCheckDelivery:
            checkDelivery
                = box.addButton(QCoreApplication::translate("Dialogs", "Check Delivery"), QMessageBox::ActionRole);
            box.setDefaultButton(box.addButton(QMessageBox::Ok));
            break;
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        }
        // For a custom button exec returns no standard button value, so the Check Delivery button
        // is recognised through clickedButton before the switch.
        const int pressed = box.exec();
        if (checkDelivery && box.clickedButton() == checkDelivery)
            return DialogAnswer::CheckDelivery;
        switch (pressed) {
        case QMessageBox::Yes:
            return DialogAnswer::Yes;
        case QMessageBox::No:
            return DialogAnswer::No;
        case QMessageBox::Cancel:
            return DialogAnswer::Cancel;
        // The Ok button, and any other way the box closes, ends here: Ok for boxes that offer Ok,
        // No for the question boxes.
        default:
            return request.buttons == MessageButtons::Ok || request.buttons == MessageButtons::OkCheckDelivery
                ? DialogAnswer::Ok
                : DialogAnswer::No;
        }
    }

    QString input(QWidget* parent, const InputRequest& request) override
    {
        // A cancelled dialog and an empty typed answer both give an empty string.
        return QInputDialog::getText(parent, request.caption, request.prompt);
    }

    QStringList openFiles(QWidget* parent, const FileRequest& request) override
    {
        // The filters are joined with the ";;" separator Qt's file dialogs use, then passed
        // through Platform::FileDialogFilter.
        const QString filter = Platform::FileDialogFilter(request.filters.join(QStringLiteral(";;")));
        if (request.multipleSelection)
            return QFileDialog::getOpenFileNames(parent, request.title, QString(), filter);
        const QString file = QFileDialog::getOpenFileName(parent, request.title, QString(), filter);
        // Qt gives an empty name on cancel; it becomes an empty list, not a list holding one empty
        // string.
        return file.isEmpty() ? QStringList() : QStringList { file };
    }
};

// Set by tests only: the user's answers, scripted.
DialogSeam* seam = nullptr;

// Set once, as the main window loads. Kept here rather than as the application's display
// name, which Qt would append to every other window's title.
QString applicationTitleText = QStringLiteral("Quorvane");

DialogSeam& active()
{
    // While a test's seam is set it wins; otherwise the real dialogs, built once on first use,
    // answer.
    static RealDialogs real; // holds no state
    return seam ? *seam : real;
}

} // namespace

void Dialogs::setSeam(DialogSeam* newSeam)
{
    seam = newSeam;
}

void Dialogs::setApplicationTitle(const QString& title)
{
    applicationTitleText = title;
}

QString Dialogs::applicationTitle()
{
    return applicationTitleText;
}

DialogAnswer Dialogs::message(
    QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon, const QString& caption)
{
    // The default caption is evaluated at each call, so a title set after startup reaches every
    // later box that gives none.
    return active().message(parent, MessageRequest { text, caption, buttons, icon });
}

QString Dialogs::input(QWidget* parent, const QString& prompt, const QString& caption)
{
    return active().input(parent, InputRequest { prompt, caption });
}

QStringList Dialogs::openFiles(QWidget* parent, const FileRequest& request)
{
    return active().openFiles(parent, request);
}

void Dialogs::installErrorReport()
{
    // The report and its caption stay English: users send it to the maker's support as it is.
    ErrorReport::setSink([](const QString& text) {
        // The box is parented to whichever window is active when the error is reported, or to none
        // if no window is active.
        message(QApplication::activeWindow(), text, MessageButtons::Ok, MessageIcon::Exclamation,
            QStringLiteral("Application Error"));
    });
}

QString Dialogs::displayText(const QString& text)
{
    QString shown = text;
    // CR LF pairs are replaced before lone CRs, so each pair yields one line break, not two:
    // "a\r\nb\rc" becomes "a\nb\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}
