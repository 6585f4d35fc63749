/*
 * Mirrors a call's statistics for display: when the CallStatistics object reports a change, its
 * values are copied into m_Values and announced. The statistics pointer is fetched through the
 * call on each use and not kept, so each method copes with its absence. Failures surface as
 * last-error text, since the methods return no result.
 */
#include <Orq/MediaEngine/CallStatistics.h>
#include <Orq/MediaEngine/WebRTC/CallDebugInfo.h>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {
namespace WebRTC {

CallDebugInfo::CallDebugInfo(const CallBasePtr& call, QObject* parent)
    : QObject(parent)
    , m_Call(call)
{
    CallStatistics* figures = statistics();
    if (!figures) {
        setLastError(tr("No call"));
        return;
    }
    connect(figures, &CallStatistics::changed, this, &CallDebugInfo::refresh);
    connect(m_Call.data(), &CallBase::closed, this, [this] { setLastError(tr("The call has ended")); });
    // Takes the current figures at once; otherwise m_Values would stay unfilled until the next
    // change signal.
    refresh();
}

CallStatistics* CallDebugInfo::statistics() const
{
    return m_Call ? m_Call->getStatistics() : nullptr;
}

void CallDebugInfo::refresh()
{
    if (CallStatistics* figures = statistics()) {
        m_Values = figures->values();
        emit changed();
    }
}

void CallDebugInfo::init()
{
    CallStatistics* figures = statistics();
    if (!figures) {
        setLastError(tr("No call"));
        return;
    }
    // An earlier error is cleared before the restart, so the text shown belongs to the current
    // attempt.
    setLastError(QString());
    figures->restart();
}

void CallDebugInfo::switchRendering()
{
    if (CallStatistics* figures = statistics())
        figures->switchRenderer();
}

void CallDebugInfo::setMode(const QString& name, int mode)
{
    if (CallStatistics* figures = statistics())
        figures->setAudioMode(name, mode);
    else
        setLastError(tr("No call"));
}

void CallDebugInfo::setLastError(const QString& error)
{
    if (error == m_LastError)
        return;
    m_LastError = error;
    emit lastErrorChanged();
}

} // namespace WebRTC
} // namespace MediaEngine
} // namespace Orq
