// SPDX-License-Identifier: MIT
#include "account/TokenKeyring.h"

#include <QMetaObject>

#include <windows.h>

#include <wincred.h> // after windows.h, whose types it uses

namespace {

// The entry as the Credential Manager lists it: named for the program, so it is told apart from
// every other program's "Token".
const wchar_t* const Target = L"Quorvane/Token";
wchar_t UserName[] = L"Token";
wchar_t Comment[] = L"Quorvane: the provider account's Auth Token";

// The system's own words for an error, in the user's language.
QString SystemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length
        = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message
        = length ? QString::fromWCharArray(text, int(length)).trimmed() : QStringLiteral("error %1").arg(error);
    ::LocalFree(text);
    return message;
}

} // namespace

TokenKeyring::TokenKeyring(QObject* parent)
    : QObject(parent)
{
}

// The Credential Manager answers at once; the answer still comes later, on the event loop, as
// every keyring's does, so no caller depends on when it comes.
void TokenKeyring::read()
{
    PCREDENTIALW credential = nullptr;
    if (::CredReadW(Target, CRED_TYPE_GENERIC, 0, &credential)) {
        const QString token = QString::fromUtf8(
            reinterpret_cast<const char*>(credential->CredentialBlob), qsizetype(credential->CredentialBlobSize));
        ::SecureZeroMemory(credential->CredentialBlob, credential->CredentialBlobSize);
        ::CredFree(credential);
        QMetaObject::invokeMethod(
            this, [this, token] { Q_EMIT readFinished(true, token); }, Qt::QueuedConnection);
        return;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_NOT_FOUND) {
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT readFinished(true, QString()); }, Qt::QueuedConnection);
    } else if (error == ERROR_NO_SUCH_LOGON_SESSION) {
        // No Credential Manager in this session (a service, a network logon): the settings file.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT readFinished(false, QString()); }, Qt::QueuedConnection);
    } else {
        // There is one, and it would not give the token: it is not taken for an empty one.
        const QString reason = SystemMessage(error);
        QMetaObject::invokeMethod(
            this, [this, reason] { Q_EMIT readRefused(reason); }, Qt::QueuedConnection);
    }
}

void TokenKeyring::write(const QString& token)
{
    QByteArray blob = token.toUtf8();
    CREDENTIALW credential {};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = const_cast<wchar_t*>(Target);
    credential.UserName = UserName;
    credential.Comment = Comment;
    credential.CredentialBlobSize = DWORD(blob.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(blob.data());
    // Kept on this computer only; a roaming profile does not carry the token elsewhere.
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    const bool stored = ::CredWriteW(&credential, 0);
    ::SecureZeroMemory(blob.data(), size_t(blob.size()));
    QMetaObject::invokeMethod(
        this, [this, stored] { Q_EMIT writeFinished(stored); }, Qt::QueuedConnection);
}
