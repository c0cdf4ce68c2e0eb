// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A throwaway certificate authority made with openssl when a test process first needs it,
// with a server certificate for 127.0.0.1 and localhost. curl trusts it through CURL_CA_BUNDLE.
class TestCa
{
public:
    static const TestCa& instance();
    // A second, unrelated authority whose server certificate nobody trusts.
    static const TestCa& untrusted();

    QString caFile() const { return m_dir + QStringLiteral("/ca.pem"); }
    QString serverCertificateFile() const { return m_dir + QStringLiteral("/server.pem"); }
    QString serverKeyFile() const { return m_dir + QStringLiteral("/server.key"); }

    // Points curl (CURL_CA_BUNDLE) at this authority.
    void trustInCurl() const;

private:
    explicit TestCa(const QString& name);
    QString m_dir;
};
