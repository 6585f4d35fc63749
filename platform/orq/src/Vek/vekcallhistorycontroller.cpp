/*
 * Passes the outcome of a call log retrieval on to listeners, with one signal for the entries and
 * another for a failure, and logs it first.
 */
#include <Orq/Vek/VekCallHistoryController.h>

#include "orqlog.h"

namespace Orq {
namespace Vek {

VekCallHistoryController::VekCallHistoryController(QObject* parent)
    : QObject(parent)
{
}

// An empty list is announced too, so listeners learn that the retrieval has finished.
void VekCallHistoryController::deliverCallLogs(const TimeLineInfoList& entries)
{
    ORQ_LOG(2) << "call logs retrieved: " << entries.size();
    emit vekCallLogsReceived(entries);
}

void VekCallHistoryController::failRetrieval(VekComponent::Error error, const VekErrorInfo& info)
{
    ORQ_LOG(3) << "call log retrieval failed: " << int(error) << " " << info.message;
    emit vekCallLogsRetrievalFailed(error, info);
}

} // namespace Vek
} // namespace Orq
