/*
 * Keeps one transfer model per contact and simulates file transfers in both directions. A transfer
 * gets an adapter with a running id, joins the model of its contact and reaches its final state
 * within the same call. The controller is a direct child of its session, which is also how
 * isAcceptedFile finds the configuration.
 */
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/FileTransferController.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include "orqlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Orq {
namespace Controllers {

FileTransferController* FileTransferController::forSession(Sessions::SessionManagerBase* session)
{
    if (!session)
        return nullptr;
    // The controller made below has the session as its parent, so the next call finds it here.
    if (auto* controller = session->findChild<FileTransferController*>(QString(), Qt::FindDirectChildrenOnly))
        return controller;
    return new FileTransferController(session);
}

FileTransferController::FileTransferController(QObject* parent)
    : QObject(parent)
{
}

FileTransferController::~FileTransferController() = default;

Models::FTModel* FileTransferController::getCreateFTModel(Contacts::IContact* contact)
{
    if (!contact)
        return nullptr;
    // A reference into the map: a new contact id gets a null entry, which the assignment below
    // fills.
    Models::FTModel*& model = m_Models[contact->getId()];
    if (!model)
        model = new Models::FTModel(this);
    return model;
}

Data::FTAdapter* FileTransferController::simulateIncomingFile(
    Contacts::IContact* contact, const QString& fileName, qlonglong size)
{
    Models::FTModel* model = getCreateFTModel(contact);
    if (!model)
        return nullptr;
    auto* ft = new Data::FTAdapter(QString::number(m_NextId++), QFileInfo(fileName).fileName(), size,
        Data::FTAdapter::Incoming, contact->imAddress());
    model->addTransfer(ft);
    // The received file: zeros of the announced size (at most 1 MB) in the temporary folder.
    const QString path
        = QDir(QDir::tempPath()).filePath(QStringLiteral("received-%1-%2").arg(ft->id(), ft->fileName()));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // With an announced size of 5,000,000 the file gets 1,048,576 bytes, while the adapter
        // keeps the announced size.
        file.write(QByteArray(int(qMin<qlonglong>(size, 1024 * 1024)), '\0'));
        // Set before the state, so whoever reacts to Completed finds the path.
        ft->setLocalFilePath(path);
        ft->setState(Data::FTAdapter::Completed);
    } else {
        ORQ_LOG(3) << "Cannot write the received file " << path;
        ft->setState(Data::FTAdapter::Failed);
    }
    return ft;
}

bool FileTransferController::isAcceptedFile(const QString& path) const
{
    // Without a session as parent or without a configuration there is no list to check against,
    // and the file is accepted.
    const auto* session = qobject_cast<const Sessions::SessionManagerBase*>(parent());
    const Configuration::Config* config = session ? session->configuration() : nullptr;
    if (!config)
        return true;
    const QString suffix = QFileInfo(path).suffix();
    const QStringList prohibited = config->value(Configuration::ConfigId::ProhibitedFileExtensions).toStringList();
    return suffix.isEmpty() || !prohibited.contains(suffix, Qt::CaseInsensitive);
}

Data::FTAdapter* FileTransferController::sendFile(Contacts::IContact* contact, const QString& localPath)
{
    Models::FTModel* model = getCreateFTModel(contact);
    if (!model)
        return nullptr;
    const QFileInfo info(localPath);
    auto* ft = new Data::FTAdapter(
        QString::number(m_NextId++), info.fileName(), info.size(), Data::FTAdapter::Outgoing, contact->imAddress());
    ft->setLocalFilePath(localPath);
    model->addTransfer(ft);
    // Decided at once from the disk: a regular file is Completed, a folder or a missing path is
    // Failed but stays in the model.
    ft->setState(info.isFile() ? Data::FTAdapter::Completed : Data::FTAdapter::Failed);
    return ft;
}

} // namespace Controllers
} // namespace Orq
