// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"

#include <QTest>

// Tests of ErrorTrap and ErrorReport. Every report passes through the sink that init installs, so
// m_reports holds exactly the texts raised during one test function.
class ErrorTrapTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_reports.clear();
        // The sink replaces the usual way a report is shown. It captures this, so cleanup must
        // remove it before the test object goes away.
        ErrorReport::setSink([this](const QString& text) { m_reports.append(text); });
    }
    // An empty function resets the sink, so a later test or the teardown cannot append to a
    // finished test's list.
    void cleanup() { ErrorReport::setSink({}); }

    void reportTextIsExact()
    {
        // The report is laid out as follows: the description, CR LF, "in" with a fixed prefix and
        // the procedure name, "at line" with the step's number, two bare CRs, then the support
        // line.
        QCOMPARE(ErrorReport::text(QStringLiteral("Overflow"), QStringLiteral("Form1.PushButton17_Click"), 118),
            QStringLiteral("Overflow\r\nin Quorvane2021/08/31.Form1.PushButton17_Click at line 118\r\r"
                           "Please email screenshot of this message to support@veldmark.example"));
    }

    void failingStepIsReportedWithItsLineAndTheProcedureGoesOn()
    {
        QStringList done;
        ErrorTrap trap(QStringLiteral("CurlFunctions.ReadCurl"));
        trap.step(100, [&] { done << QStringLiteral("100"); });
        trap.step(102, [&] {
            throw RuntimeError(QStringLiteral("Permission denied"));
            // This statement never runs. The step ends at the throw, and the trap goes on to the
            // next step.
            done << QStringLiteral("102 after the failure");
        });
        trap.step(104, [&] { done << QStringLiteral("104"); });
        QCOMPARE(done, (QStringList { QStringLiteral("100"), QStringLiteral("104") }));
        // There is exactly one report, and it carries the number of the step that threw, not of
        // the steps around it.
        QCOMPARE(m_reports,
            QStringList { ErrorReport::text(
                QStringLiteral("Permission denied"), QStringLiteral("CurlFunctions.ReadCurl"), 102) });
    }

    void everyFailureKindIsReported_data()
    {
        // Kind 0 throws the program's own RuntimeError, kind 1 std::bad_alloc, and kind 2 a plain
        // std::runtime_error. Each must reach the sink with its own description.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("description");
        QTest::newRow("run-time error") << 0 << QStringLiteral("Overflow");
        QTest::newRow("out of memory") << 1 << QStringLiteral("Out of memory");
        QTest::newRow("other exception") << 2 << QStringLiteral("bad thing");
    }
    void everyFailureKindIsReported()
    {
        QFETCH(int, kind);
        QFETCH(QString, description);
        ErrorTrap trap(QStringLiteral("Form1.Form_Load"));
        trap.step(108, [kind] {
            if (kind == 0)
                throw RuntimeError(QStringLiteral("Overflow"));
            if (kind == 1)
                throw std::bad_alloc();
            throw std::runtime_error("bad thing");
        });
        // std::bad_alloc carries no message of its own, yet the test expects "Out of memory". The
        // other two kinds are expected to report their own text.
        QCOMPARE(m_reports, QStringList { ErrorReport::text(description, QStringLiteral("Form1.Form_Load"), 108) });
    }

private:
    QStringList m_reports;
};

QTEST_GUILESS_MAIN(ErrorTrapTest)
#include "tst_errortrap.moc"
