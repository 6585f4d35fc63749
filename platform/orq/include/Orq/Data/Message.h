#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Orq {
namespace Data {
namespace Message {

enum Direction : int { Outgoing = 0, Incoming = 1 };

// One chat message as the service delivered or sent it.
struct Data
{
    QString sender; // the sender's chat address
    QString text;
    int direction = Outgoing;
    QDateTime localTime;
    QDateTime utcTime;
    bool showReadMoreLink = false;
};

// A chat message as QML knows it: the chat model's rows carry its values, this names them.
class Interface : public QObject
{
    Q_OBJECT
public:
    enum Direction : int { Outgoing = Message::Outgoing, Incoming = Message::Incoming };
    Q_ENUM(Direction)

    using QObject::QObject;
};

} // namespace Message
} // namespace Data
} // namespace Orq

// Its members move by their bytes: a long chat's vector grows in place instead of copying every message.
Q_DECLARE_TYPEINFO(Orq::Data::Message::Data, Q_MOVABLE_TYPE);
