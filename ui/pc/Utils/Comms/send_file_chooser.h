#pragma once

#include <QObject>
#include <QPointer>

class QFileDialog;

namespace Utils {

class CommunicationSessionUiData;

// The files the user sends to a session's peer: when the session's window asks for them, a file
// question opens, and the files picked go to the peer as dropped files would.
class SendFileChooser : public QObject
{
    Q_OBJECT
public:
    explicit SendFileChooser(CommunicationSessionUiData* uiData);
    ~SendFileChooser() override;

    // The open file question, null when none is open.
    QFileDialog* dialog() const;

public slots:
    // Opens the question; an open one is brought forward.
    void choose();

private:
    QPointer<CommunicationSessionUiData> m_UiData;
    QPointer<QFileDialog> m_Dialog;
};

} // namespace Utils
