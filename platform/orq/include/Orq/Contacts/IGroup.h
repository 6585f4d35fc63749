#pragma once

#include <QObject>

namespace Orq {
namespace Contacts {

// A named group of contacts, or a group of search results.
class IGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool searching READ isSearching WRITE setSearching NOTIFY searchingChanged)
    Q_PROPERTY(int qValue READ getQValue NOTIFY qValueChanged)
public:
    explicit IGroup(int id = -1, const QString& name = QString(), QObject* parent = nullptr);

    int getId() const { return m_Id; }
    QString name() const { return m_Name; }
    void setName(const QString& name);
    bool isOpen() const { return m_Open; }
    bool isSearching() const { return m_Searching; }
    void setDirectoryGroup(bool on) { m_Directory = on; }
    bool isDirectoryGroup() const { return m_Directory; }
    // A group the user cannot edit: one of the directory, or one a list makes up (id 0 or less).
    bool isFixed() const { return m_Directory || m_Id <= 0; }
    // The group's sort value: groups are listed in ascending order of it. Its store keeps it.
    int getQValue() const { return m_QValue; }
    void setQValue(int value);

public slots:
    void setOpen(bool open);
    void setSearching(bool searching);
    // Move the group in its store's order; nothing for a group of no store.
    void moveFirst();
    void moveUp();
    void moveDown();
    void moveLast();

signals:
    void nameChanged();
    void isOpenChanged(bool open);
    void searchingChanged(bool searching);
    void qValueChanged();

private:
    int m_Id;
    QString m_Name;
    bool m_Open = true;
    bool m_Searching = false;
    bool m_Directory = false;
    int m_QValue = 0;
};

} // namespace Contacts
} // namespace Orq
