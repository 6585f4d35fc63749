#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Utils {
namespace Settings {

class PageContentProvider;

// One control of the preferences as QML sees it. It keeps only presentation state; every text it
// shows is asked from its page handler at the moment it is read, never cached.
class SettingsItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Utils::Settings::SettingsItemType::Value type READ getType CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString editedText READ getEditedText WRITE setEditedText NOTIFY editedTextChanged)
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QQmlListProperty<Utils::Settings::SettingsItem> childItems READ getChildItems NOTIFY childItemsChanged)
    Q_PROPERTY(int level READ getLevel NOTIFY levelChanged)
    Q_PROPERTY(QRegExp validatorRegExp READ getValidatorRegExp NOTIFY validatorRegExpChanged)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)
    Q_PROPERTY(double widthRatio READ getWidthRatio NOTIFY widthRatioChanged)
    Q_PROPERTY(bool useErrorResetLink READ getUseErrorResetLink NOTIFY useErrorResetLinkChanged)
    Q_PROPERTY(Utils::Settings::SettingsItemTextId::Value textId READ getTextId CONSTANT)

public:
    SettingsItem(
        SettingsItemType::Value type, PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);
    ~SettingsItem() override;

    SettingsItemType::Value getType() const { return m_Type; }
    SettingsItemTextId::Value getTextId() const { return m_TextId; }
    SettingsItemTextId::Value getErrorTextId() const { return m_ErrorTextId; }
    bool isEnabled() const { return m_Enabled; }
    bool isReadOnly() const { return m_ReadOnly; }
    bool isOn() const { return m_On; }
    int getLevel() const { return m_Level; }
    QRegExp getValidatorRegExp() const { return m_ValidatorRegExp; }
    bool isWaiting() const { return m_Waiting; }
    double getWidthRatio() const { return m_WidthRatio; }
    bool getUseErrorResetLink() const { return m_UseErrorResetLink; }
    QString getEditedText() const { return m_EditedText; }
    QQmlListProperty<SettingsItem> getChildItems();
    // The children in order, for code that walks the tree.
    const QList<SettingsItem*>& childItemList() const { return m_ChildItems; }

    // quiet is handed to the handler: only loud reads of a text id it does not serve are logged.
    QString getDescription(bool quiet) const;
    QString getErrorText(bool quiet) const;
    QString getValue(bool quiet) const;
    QStringList getValues(bool quiet) const;
    // Language code of the current value; empty when the handler is gone.
    QString getLanguageCode() const;
    // The text under which this item's state is reported toward the API provider: the language
    // code or the value of a drop-down, "true"/"false" of a switch with a column; empty otherwise.
    QString getReportedText() const;

    // Not owned: the list only tracks the child and forgets it when it is destroyed.
    void addChildItem(SettingsItem* item);
    void removeChildItem(SettingsItem* item);
    // Takes every child out, last first, and deletes it.
    void deleteChildItems();

    bool event(QEvent* event) override;

signals:
    void clicked();
    void errorResetLinkClicked();
    void enabledChanged(bool enabled);
    void readOnlyChanged(bool isReadOnly);
    void descriptionChanged(QString description);
    void errorTextChanged(QString errorText);
    void valueChanged(QString value);
    void editedTextChanged();
    void onChanged(bool on);
    void valuesChanged(QStringList values);
    void childItemsChanged();
    void levelChanged(int level);
    void validatorRegExpChanged(QRegExp validatorRegExp);
    void waitingChanged(bool waiting);
    void widthRatioChanged(double widthRatio);
    void useErrorResetLinkChanged(bool useErrorResetLink);
    void openFileDialog(QString title, QString path, QStringList nameFilters);
    void fileSelected(QUrl fileUrl);
    void settingsChanged(QString setKey, QString value);
    void activated();

public slots:
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    void setReadOnly(bool readOnly);
    void setValue(QString value);
    void setEditedText(QString editedText);
    void setOn(bool on);
    void setLevel(int level);
    void setErrorTextId(Utils::Settings::SettingsItemTextId::Value errorTextId);
    void setValidatorRegExp(QRegExp validatorRegExp);
    void setWaiting(bool waiting);
    void setWidthRatio(double widthRatio);
    void setUseErrorResetLink(bool useErrorResetLink);
    // Fires once per activation request: the connection that called it is removed first.
    void activate();

private slots:
    void childItemDestroyed(QObject* item);

private:
    QString description() const { return getDescription(false); }
    QString errorText() const { return getErrorText(false); }
    QString value() const { return getValue(false); }
    QStringList values() const { return getValues(false); }
    void notifySettingsChanged();

    static int childItemCount(QQmlListProperty<SettingsItem>* list);
    static SettingsItem* childItemAt(QQmlListProperty<SettingsItem>* list, int index);

    const SettingsItemType::Value m_Type;
    QPointer<PageContentProvider> m_Provider;
    const SettingsItemTextId::Value m_TextId;
    SettingsItemTextId::Value m_ErrorTextId = SettingsItemTextId::NoError;
    bool m_Enabled = true;
    bool m_ReadOnly = false;
    bool m_On = false;
    int m_Level = 0;
    QRegExp m_ValidatorRegExp;
    bool m_Waiting = false;
    double m_WidthRatio = 1.0;
    bool m_UseErrorResetLink = false;
    QString m_EditedText;
    QList<SettingsItem*> m_ChildItems;
};

} // namespace Settings
} // namespace Utils
