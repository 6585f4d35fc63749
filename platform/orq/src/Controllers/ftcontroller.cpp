#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/UnicodeHelper.h>

#include "orqlog.h"

#include <ZQ/Core/PrivateFiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Orq {
namespace Controllers {

namespace {

// The simulated content of a received file: zeros of the announced size, up to this many bytes.
const qlonglong KMaxReceivedContent = 1024 * 1024;
// Numbered names a received file tries ("name (1).pdf", ...) when its own is taken.
const int KMaxNumberedNames = 999;
// The name limit of most file systems, in bytes, where the folder does not tell its own; and the
// most that one is taken at.
const int KDefaultNameBytes = 255;
const int KMaxNameBytes = 4096;

int nameBytes(const QString& name)
{
    return QFile::encodeName(name).size();
}

// The longest start of text that takes at most maxBytes, cut between characters.
QString cutToBytes(const QString& text, int maxBytes)
{
    if (nameBytes(text) <= maxBytes)
        return text;
    const QVector<uint> characters = text.toUcs4();
    QString result;
    int bytes = 0;
    for (uint c : characters) {
        const QString character = QString::fromUcs4(&c, 1);
        bytes += nameBytes(character);
        if (bytes > maxBytes)
            break;
        result += character;
    }
    return result;
}

// The name with its number, no longer than the file system takes: the start of the name is cut, so
// the number and the extension stay. The number goes before the whole extension ("report
// (1).tar.gz"), so the type stays what it was; an extension too long to keep whole keeps its last
// part, and one too long for that goes, with the leading dots of the rest, so that no cut makes a
// type of its own.
QString fittedName(const QString& name, int number, int maxBytes)
{
    const QString mark = number == 0 ? QString() : QStringLiteral(" (%1)").arg(number);
    const int firstDot = name.indexOf(QLatin1Char('.'), 1);
    const int lastDot = name.lastIndexOf(QLatin1Char('.'));
    for (const int dot : {firstDot, lastDot}) {
        if (dot < 1)
            continue;
        const QString rest = name.left(dot);
        const int room = maxBytes - nameBytes(mark + name.mid(dot));
        const QString kept = cutToBytes(rest, room);
        if (!kept.isEmpty())
            return kept + mark + name.mid(dot);
    }
    QString stem = firstDot < 0 ? name : name.left(firstDot);
    if (nameBytes(stem + mark) > maxBytes) {
        while (stem.startsWith(QLatin1Char('.')))
            stem.remove(0, 1);
        stem = cutToBytes(stem, maxBytes - nameBytes(mark));
    }
    return stem + mark;
}

// The most bytes a name may take in the folder.
int nameLimit(const QString& folder)
{
#ifdef Q_OS_UNIX
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (limit > 0)
        return int(qMin<long>(limit, KMaxNameBytes));
#else
    Q_UNUSED(folder)
#endif
    return KDefaultNameBytes;
}

enum class CreatedFile { Created, Taken, Failed };

// Creates the file only when no file, folder or link has that name: a link planted under the name
// is never followed. It is readable by the user only from its first moment.
CreatedFile createPrivateFile(QFile& file, const QString& path)
{
#ifdef Q_OS_UNIX
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno == EEXIST ? CreatedFile::Taken : CreatedFile::Failed;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return CreatedFile::Failed;
    }
    return CreatedFile::Created;
#else
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(path) ? CreatedFile::Taken : CreatedFile::Failed;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ? CreatedFile::Created
                                                                                 : CreatedFile::Failed;
#endif
}

} // namespace

FtController* FtController::forSession(Sessions::SessionManagerBase* session)
{
    if (!session)
        return nullptr;
    if (auto* controller = session->findChild<FtController*>(QString(), Qt::FindDirectChildrenOnly))
        return controller;
    return new FtController(session);
}

FtController::FtController(QObject* parent)
    : QObject(parent)
{
}

FtController::~FtController() = default;

Models::FTModel* FtController::getCreateFTModel(Contacts::IContact* contact)
{
    if (!contact)
        return nullptr;
    Models::FTModel*& model = m_Models[contact->getId()];
    if (!model)
        model = new Models::FTModel(this);
    return model;
}

Data::FTAdapter* FtController::simulateIncomingFile(
    Contacts::IContact* contact, const QString& fileName, qlonglong size)
{
    Models::FTModel* model = getCreateFTModel(contact);
    if (!model)
        return nullptr;
    const QString name = receivedFileName(fileName);
    auto* ft
        = new Data::FTAdapter(QString::number(m_NextId++), name, size, Data::FTAdapter::Incoming, contact->imAddress());
    ft->setState(Data::FTAdapter::Offered);
    model->addTransfer(ft);
    if (!isAcceptedFile(name)) {
        ORQ_LOG(2) << "Refused the received file " << name << " because of a prohibited extension";
        ft->reject(Data::FTAdapter::RejectProhibitedType);
        return ft;
    }
    QFile file;
    const QString path = createReceivedFile(file, name);
    if (path.isEmpty()) {
        ft->setState(Data::FTAdapter::Failed);
        return ft;
    }
    if (file.write(QByteArray(int(qBound<qlonglong>(0, size, KMaxReceivedContent)), '\0')) < 0 || !file.flush()) {
        ORQ_LOG(3) << "Cannot write the received file " << path << ": " << file.errorString();
        ft->setState(Data::FTAdapter::Failed);
        return ft;
    }
    ft->setLocalFilePath(path);
    ft->setState(Data::FTAdapter::Completed);
    return ft;
}

QString FtController::createReceivedFile(QFile& file, const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A folder the user keeps is left as it is; one the program makes is the user's only.
    if (folder.isEmpty() || (!QFileInfo(folder).isDir() && !ZQ::Core::PrivateFiles::makeFolder(folder))) {
        ORQ_LOG(3) << "No download folder for the received file " << name << ": " << folder;
        return QString();
    }
    const QDir dir(folder);
    const int limit = nameLimit(folder);
    for (int number = 0; number <= KMaxNumberedNames; ++number) {
        const QString path = dir.filePath(fittedName(name, number, limit));
        switch (createPrivateFile(file, path)) {
        case CreatedFile::Created:
            return path;
        case CreatedFile::Taken:
            continue;
        case CreatedFile::Failed:
            ORQ_LOG(3) << "Cannot create the received file " << path;
            return QString();
        }
    }
    ORQ_LOG(3) << "No free name for the received file " << name << " in " << folder;
    return QString();
}

QString FtController::receivedFileName(const QString& name)
{
    QString result = name.left(name.indexOf(QChar(0)));
    // A peer on another system may send its own folder separators.
    result = result.mid(qMax(result.lastIndexOf(QLatin1Char('/')), result.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (result.trimmed().isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        return QStringLiteral("received file");
    return result;
}

QString FtController::typeCheckedName(const QString& name)
{
    using Utils::UnicodeHelper;
    QString result;
    result.reserve(name.size());
    const QVector<uint> characters = name.toUcs4();
    for (uint c : characters) {
        if (!UnicodeHelper::rendersInvisible(c) && !UnicodeHelper::mayRenderBlank(c))
            result.append(QString::fromUcs4(&c, 1));
    }
    // What is left of the blanks are spaces, which only the ends lose.
    const auto blankOrDot
        = [](const QChar c) { return c == QLatin1Char('.') || UnicodeHelper::rendersBlank(c.unicode()); };
    while (!result.isEmpty() && blankOrDot(result.back()))
        result.chop(1);
    int leading = 0;
    while (leading < result.size() && UnicodeHelper::rendersBlank(result.at(leading).unicode()))
        ++leading;
    return result.mid(leading);
}

bool FtController::isAcceptedFile(const QString& path) const
{
    const auto* session = qobject_cast<const Sessions::SessionManagerBase*>(parent());
    const Configuration::Config* config = session ? session->configuration() : nullptr;
    if (!config)
        return true;
    const QString suffix = QFileInfo(typeCheckedName(QFileInfo(path).fileName())).suffix();
    const QStringList prohibited = config->value(Configuration::ConfigId::ProhibitedFileExtensions).toStringList();
    return suffix.isEmpty() || !prohibited.contains(suffix, Qt::CaseInsensitive);
}

Data::FTAdapter* FtController::sendFile(Contacts::IContact* contact, const QString& localPath)
{
    Models::FTModel* model = getCreateFTModel(contact);
    if (!model)
        return nullptr;
    const QFileInfo info(localPath);
    const auto* session = qobject_cast<const Sessions::SessionManagerBase*>(parent());
    if (Data::FTAdapter::isFileSizeTooLarge(session ? session->configuration() : nullptr, info.size(), true)) {
        ORQ_LOG(3) << "file over the service's limit not sent: " << localPath;
        return nullptr;
    }
    auto* ft = new Data::FTAdapter(
        QString::number(m_NextId++), info.fileName(), info.size(), Data::FTAdapter::Outgoing, contact->imAddress());
    ft->setLocalFilePath(localPath);
    model->addTransfer(ft);
    ft->setState(info.isFile() ? Data::FTAdapter::Completed : Data::FTAdapter::Failed);
    return ft;
}

} // namespace Controllers
} // namespace Orq
