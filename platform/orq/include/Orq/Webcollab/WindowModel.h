#pragma once

#include <QAbstractListModel>
#include <QList>

namespace YRMClient {
class ScrapingObject;
class WindowInformationObject;
} // namespace YRMClient

namespace Orq {
namespace Webcollab {

// The single windows that can be shared; the ones selected are shared through windowScraper.
class WindowModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* windowScraper READ windowScraperObject CONSTANT)
public:
    enum Role : int { WindowInformationRole = Qt::UserRole + 1, SelectedRole };

    explicit WindowModel(QObject* parent);

    void reset(const QList<YRMClient::WindowInformationObject*>& windows);
    YRMClient::ScrapingObject* windowScraper() const { return m_WindowScraper; }
    QList<qint64> selectedWindows() const { return m_Selected; }
    Q_INVOKABLE void selectWindow(qint64 windowId, bool selected);

    Q_INVOKABLE void unSelectWindows();
    // The selected windows become what windowScraper captures; the selection is kept for a rollback.
    Q_INVOKABLE void setWindowsForScraping();
    // The selection returns to what was last handed to scraping.
    Q_INVOKABLE void rollBackWindowSelection();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QObject* windowScraperObject() const;
    void selectionChanged();

    QList<YRMClient::WindowInformationObject*> m_Windows;
    QList<qint64> m_Selected;
    QList<qint64> m_Scraping;
    YRMClient::ScrapingObject* m_WindowScraper;
};

} // namespace Webcollab
} // namespace Orq
