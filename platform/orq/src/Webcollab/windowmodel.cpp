/*
 * Backs a list of shareable windows in which the user marks some before scraping starts. Selection
 * lives in two id lists: m_Selected follows the user's clicks, and m_Scraping is the copy made by
 * the last setWindowsForScraping, which rollBackWindowSelection restores. Windows are held as
 * objects owned by the model, while selection goes by window id, so it survives a reset that
 * brings new objects for the same windows.
 */
#include <Orq/Webcollab/WindowModel.h>

#include <YRMClient/ScrapingObject.h>
#include <YRMClient/WindowInformationObject.h>

#include <QGuiApplication>

namespace Orq {
namespace Webcollab {

WindowModel::WindowModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_WindowScraper(new YRMClient::ScrapingObject(
          YRMClient::ScrapingObject::Windows, 0, QGuiApplication::applicationDisplayName(), false, this))
{
}

void WindowModel::reset(const QList<YRMClient::WindowInformationObject*>& windows)
{
    beginResetModel();
    // The new list needs fresh objects, because one carried over from the old list would be
    // deleted too. deleteLater leaves the old ones alive until control is back in the event loop.
    for (YRMClient::WindowInformationObject* old : qAsConst(m_Windows))
        old->deleteLater();
    m_Windows = windows;
    QList<qint64> present;
    for (YRMClient::WindowInformationObject* window : windows) {
        window->setParent(this);
        present << window->getWindowId();
    }
    // A window that closed cannot stay selected.
    m_Selected.erase(
        std::remove_if(m_Selected.begin(), m_Selected.end(), [&present](qint64 id) { return !present.contains(id); }),
        m_Selected.end());
    endResetModel();
}

void WindowModel::selectWindow(qint64 windowId, bool selected)
{
    // Leaves when nothing would change, which also keeps each id in the list at most once.
    if (selected == m_Selected.contains(windowId))
        return;
    if (selected)
        m_Selected.append(windowId);
    else
        m_Selected.removeAll(windowId);
    selectionChanged();
}

void WindowModel::unSelectWindows()
{
    if (m_Selected.isEmpty())
        return;
    m_Selected.clear();
    selectionChanged();
}

void WindowModel::setWindowsForScraping()
{
    // From here a rollback returns to this selection. With nothing selected, value(0, 0) passes 0
    // as the target.
    m_Scraping = m_Selected;
    // The stand-in's window capture takes one window: the first selected. The scraper object stays
    // the same, as the share and the selector hold it as their target.
    m_WindowScraper->setScrapingTarget(m_Scraping.value(0, 0));
}

void WindowModel::rollBackWindowSelection()
{
    if (m_Selected == m_Scraping)
        return;
    m_Selected = m_Scraping;
    selectionChanged();
}

int WindowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Windows.size();
}

QVariant WindowModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    YRMClient::WindowInformationObject* window = m_Windows.at(index.row());
    switch (role) {
    case WindowInformationRole:
        return QVariant::fromValue<QObject*>(window);
    case SelectedRole:
        return m_Selected.contains(window->getWindowId());
    case Qt::DisplayRole:
        return window->getName();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> WindowModel::roleNames() const
{
    return {{WindowInformationRole, "windowInformation"}, {SelectedRole, "selected"}, {Qt::DisplayRole, "display"}};
}

QObject* WindowModel::windowScraperObject() const
{
    return m_WindowScraper;
}

void WindowModel::selectionChanged()
{
    // With no rows the last index would be row -1, so nothing is emitted. Otherwise all rows are
    // reported, for the selected role alone.
    if (!m_Windows.isEmpty())
        emit dataChanged(index(0), index(m_Windows.size() - 1), {SelectedRole});
}

} // namespace Webcollab
} // namespace Orq
