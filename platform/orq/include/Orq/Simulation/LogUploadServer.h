#pragma once

#include <QString>
#include <QStringList>

namespace Orq {
namespace Simulation {

// The file-transfer server that receives a device's logs: what the log-upload script reaches.
// Tests and the demo make it unreachable or change the account it accepts.
namespace LogUploadServer {

struct Upload
{
    QString host;
    QString user;
    // The names of the files in the archive, relative to the logs folder.
    QStringList files;
    // The text of Description.txt in the archive, empty when there was none.
    QString description;
};

struct Account
{
    QString host;
    QString user;
    QString password;
};

// The account the service provisions to every room through its configuration; its password is
// drawn anew in every process, so that only a program that reads it from there can sign in.
Account provisionedAccount();
// Accepts uploads for this host and account only; until called, for the provisioned account.
void setAccount(const QString& host, const QString& user, const QString& password);
void setReachable(bool reachable);
bool isReachable();
// The pause between the script's steps (collect, compress, connect, send), 300 ms by default.
void setStepDelay(int milliseconds);
int stepDelay();
// Whether this host and account may upload.
bool accepts(const QString& host, const QString& user, const QString& password);
void receive(const Upload& upload);
// Whether the machine can start the script's process at all.
void setScriptRunnable(bool runnable);
bool isScriptRunnable();
// The command line the script was last started with: what every user of the machine can read
// while it runs.
void setLastCommandLine(const QString& commandLine);
QString lastCommandLine();
QList<Upload> uploads();
// Back to the defaults: reachable, runnable, the provisioned account, no uploads.
void reset();

} // namespace LogUploadServer
} // namespace Simulation
} // namespace Orq
