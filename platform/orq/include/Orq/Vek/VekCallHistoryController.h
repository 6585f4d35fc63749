#pragma once

#include <Orq/Sessions/PasswordChange.h>

#include <QList>
#include <QObject>
#include <QVariantMap>

namespace Orq {
namespace Vek {

// The kinds of failure of a request to the server platform.
class VekComponent
{
    Q_GADGET
public:
    enum Error : int { NoError = 0, NetworkError = 1, ServerError = 2, AuthorizationError = 3 };
    Q_ENUM(Error)
};

// One retrieved entry of the server's call history.
using TimeLineInfoList = QList<QVariantMap>;

// Retrieves the call history the server platform keeps; each retrieval ends in one of the signals.
class VekCallHistoryController : public QObject
{
    Q_OBJECT
public:
    explicit VekCallHistoryController(QObject* parent = nullptr);

    // Drivers of the simulated service: a retrieval succeeds with entries, or fails.
    void deliverCallLogs(const TimeLineInfoList& entries);
    void failRetrieval(VekComponent::Error error, const VekErrorInfo& info);

signals:
    void vekCallLogsReceived(const Orq::Vek::TimeLineInfoList& entries);
    void vekCallLogsRetrievalFailed(Orq::Vek::VekComponent::Error error, const Orq::Vek::VekErrorInfo& info);
};

} // namespace Vek
} // namespace Orq
