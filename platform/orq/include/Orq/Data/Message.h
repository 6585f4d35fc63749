#pragma once

#include <QDateTime>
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

} // namespace Message
} // namespace Data
} // namespace Orq
