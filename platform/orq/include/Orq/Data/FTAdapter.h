/*
 * Holds the record of one file transfer, for C++ callers and, through its properties, for QML.
 * Identity, name, size, direction and peer come in through the constructor and have no setters, so
 * views may read them once. The state, local path, times and unread mark change later, and views
 * follow the state through its notify signal. The reasons for a rejected or partial transfer
 * travel only as signal arguments.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Data {

// One file transfer of a one-to-one chat.
class FTAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(qlonglong fileSize READ fileSize CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    // The numbers run opposite to Message::Direction, where Outgoing is 0, so a plain int from one
    // must not be passed as the other.
    enum Direction : int { Incoming = 0, Outgoing = 1 };
    enum State : int {
        Idle = 0,
        Requested = 1,
        Declined = 2,
        Offered = 3,
        Accepted = 4,
        Connecting = 5,
        Transferring = 6,
        Cancelled = 7,
        CancelledByPeer = 8,
        Failed = 9,
        Rejected = 10,
        TimedOut = 11,
        Completed = 12,
        Partial = 13,
        Verifying = 14
    };
    Q_ENUM(State)
    enum RejectReason : int { RejectUnknown = 0, RejectDeclined = 1, RejectProhibitedType = 2, RejectFileInUse = 3 };
    Q_ENUM(RejectReason)
    enum PartialReason : int { PartialCorrupted = 0, PartialInterrupted = 1 };
    Q_ENUM(PartialReason)

    // Files above this size are refused in either direction.
    static const qlonglong KMaxFileSize;

    FTAdapter(const QString& id, const QString& fileName, qlonglong fileSize, int direction,
        const QString& remoteAddress, QObject* parent = nullptr);

    QString id() const { return m_Id; }
    QString fileName() const { return m_FileName; }
    qlonglong fileSize() const { return m_FileSize; }
    int direction() const { return m_Direction; }
    // The peer's address; the sender of an incoming transfer.
    QString remoteAddress() const { return m_Remote; }
    QString senderAddress() const;
    int state() const { return m_State; }
    QString localFilePath() const { return m_LocalFilePath; }
    // Emits no signal, so whoever shows the path has to read it again after setting it.
    void setLocalFilePath(const QString& path) { m_LocalFilePath = path; }
    bool checkFileExistence() const;
    QDateTime localTime() const { return m_LocalTime; }
    QDateTime utcTime() const { return m_UtcTime; }
    void setTime(const QDateTime& localTime);
    // Not yet seen by the user.
    bool isUnread() const { return m_Unread; }
    void setUnread(bool unread);

    // The simulated service applies KMaxFileSize whatever the configuration.
    static bool isFileSizeTooLarge(const Configuration::Config* config, qlonglong size, bool outgoing);

    // Drivers of the simulated service.
    void setState(int state);
    void reject(RejectReason reason);
    void finishPartially(PartialReason reason);

signals:
    void stateChanged();
    void unreadChanged();
    // The reason is kept in no field: a receiver connected after the emission cannot ask for it
    // later. The fully qualified type keeps the signature matching for string-based connections.
    void transferRejected(Orq::Data::FTAdapter::RejectReason reason);
    void transferPartial(Orq::Data::FTAdapter::PartialReason reason);

private:
    QString m_Id;
    QString m_FileName;
    qlonglong m_FileSize;
    int m_Direction;
    QString m_Remote;
    int m_State = Idle;
    QString m_LocalFilePath;
    // Both times are invalid QDateTime values until they are set.
    QDateTime m_LocalTime;
    QDateTime m_UtcTime;
    // A new transfer starts unread whatever its direction.
    bool m_Unread = true;
};

} // namespace Data
} // namespace Orq
