#pragma once

#include <QImage>
#include <QList>
#include <QObject>

namespace Orq {
namespace Webcollab {

// The icons of the applications that can be shared, by process id.
class ApplicationIcons : public QObject
{
    Q_OBJECT
public:
    explicit ApplicationIcons(QObject* parent);

    // Null when the process's icon is not known.
    QImage getApplicationIcon(qint64 pid) const;
    // Loads the icon of each process; iconLoaded for each one found.
    void load(const QList<qint64>& pids);

signals:
    void iconLoaded(qlonglong pid);
};

} // namespace Webcollab
} // namespace Orq
