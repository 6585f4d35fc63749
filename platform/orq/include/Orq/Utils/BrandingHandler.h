#pragma once

#include <QObject>
#include <QUrl>

namespace Orq {
namespace Utils {

// The organisation's branding of the client: a colour table that recolours the windows and a logo.
// The service names where they are (a local path or a file URL); downloadResources() copies them into
// the client's data folder, where they stay for the next start (loadExistingColorsCsvFile()).
class BrandingHandler : public QObject
{
    Q_OBJECT
    // The downloaded logo; empty while there is none.
    Q_PROPERTY(QUrl logoUrl READ logoUrl NOTIFY logoUrlChanged)

public:
    // desktopClient: the resources belong to the desktop program's data folder; false keeps them
    // in that of the conference-room device.
    BrandingHandler(bool desktopClient, QObject* parent = nullptr);

    // location: the branding folder; only files inside it are taken, the others named relative to it.
    void setClientResources(
        const QString& location, const QString& colorsFile, const QString& logoFile, const QString& version);
    // Copies what setClientResources named; a version that is already there is not fetched again.
    void downloadResources();
    // Announces the colour table of an earlier download, if there is one.
    void loadExistingColorsCsvFile();

    QUrl logoUrl() const { return m_LogoUrl; }
    QString resourcesFolder() const { return m_Folder; }
    // The largest file taken: a colour table or a logo, never a whole disc image.
    static const qint64 KMaxFileSize = 4 * 1024 * 1024;

signals:
    void colorsCsvFilePathChanged(QUrl path);
    void logoUrlChanged();
    // A resource could not be fetched; path names it as the service gave it.
    void downloadFailed(QString path);

private:
    QString sourcePath(const QString& name) const;
    // The canonical path of name when it is a file inside the branding folder, else empty.
    QString insideLocation(const QString& name) const;
    // Copies name to target in the resources folder; the target's path, empty on failure.
    QString fetch(const QString& name, const QString& target);
    void setLogo(const QString& path);

    QString m_Folder;
    QString m_Location;
    QString m_ColorsFile;
    QString m_LogoFile;
    QString m_Version;
    QUrl m_LogoUrl;
};

} // namespace Utils
} // namespace Orq
