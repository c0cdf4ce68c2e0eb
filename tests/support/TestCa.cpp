// SPDX-License-Identifier: MIT
#include "tests/support/TestCa.h"

#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

#ifndef Q_OS_WIN
namespace {

// Runs one openssl command in the authority's folder. It throws with openssl's own output if the
// command does not finish within 60000 ms or exits with a non-zero code, so a setup that goes
// wrong surfaces as an exception rather than as half-made files.
void RunOpenssl(const QString& dir, const QStringList& arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(dir);
    // Merging stderr into stdout lets the error path's readAll return the diagnostics openssl
    // writes on stderr.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    // waitForFinished also returns false when the program cannot be started at all, so a missing
    // openssl binary takes the same throwing path.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        throw std::runtime_error("openssl failed: " + openssl.readAll().toStdString());
}

} // namespace
#endif

TestCa::TestCa(const QString& name)
{
#ifdef Q_OS_WIN
    // openssl does not run under Wine: tests/windows/make-test-ca made the authorities beforehand.
    m_dir = qEnvironmentVariable("QUORVANE_TEST_CA") + u'/' + name;
    // Only the authority file is checked here; the server certificate and key are expected beside
    // it.
    if (!QFile::exists(caFile()))
        throw std::runtime_error("no test authority in QUORVANE_TEST_CA: run the tests with scripts/windows test");
#else
    // A function-local static is made once per process. Both authorities share this root, each in
    // a subfolder named after it. It starts from OriginalTempPath, so it is not created inside a
    // test's own TMPDIR, which TestEnvironment removes.
    static QTemporaryDir root(
        OriginalTempPath() + QStringLiteral("/quorvane-ca-XXXXXX")); // lives as long as the process
    m_dir = root.filePath(name);
    QDir().mkpath(m_dir);
    // Key options shared by both requests: a P-256 EC key written unencrypted, so the server key
    // loads without a passphrase.
    const QStringList ecKey { QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes") };
    // The self-signed authority is valid for two days, and its common name ends with the instance
    // name, so the trusted and untrusted authorities differ.
    RunOpenssl(m_dir,
        QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + ecKey
            + QStringList { QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=Quorvane test CA ") + name });
    RunOpenssl(m_dir,
        QStringList { QStringLiteral("req") } + ecKey
            + QStringList { QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1") });
    QFile extensions(m_dir + QStringLiteral("/server.ext"));
    extensions.open(QIODevice::WriteOnly);
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                     "extendedKeyUsage=serverAuth\n");
    extensions.close();
    // Signs server.csr with this authority into server.pem; -CAcreateserial makes the serial file
    // the signing needs.
    RunOpenssl(m_dir,
        QStringList { QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
            QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"),
            QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
            QStringLiteral("server.pem"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
            QStringLiteral("server.ext") });
#endif
}

const TestCa& TestCa::instance()
{
    // Built on the first call only. If the constructor throws, the static stays unbuilt and the
    // next call tries again.
    static const TestCa ca(QStringLiteral("trusted"));
    return ca;
}

const TestCa& TestCa::untrusted()
{
    static const TestCa ca(QStringLiteral("untrusted"));
    return ca;
}

void TestCa::trustInCurl() const
{
    // Set for the whole process and never restored, so later tests in the same process keep seeing
    // this authority until another call replaces it.
    qputenv("CURL_CA_BUNDLE", QFile::encodeName(caFile()));
}
