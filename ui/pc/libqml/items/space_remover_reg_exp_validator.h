#pragma once

#include <QRegExpValidator>

// A regular-expression validator that first deletes every blank from the text, so that numbers
// and addresses typed or pasted with blanks are taken without them.
class SpaceRemoverRegExpValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    explicit SpaceRemoverRegExpValidator(QObject* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
};
