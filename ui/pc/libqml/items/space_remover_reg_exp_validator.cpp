#include "space_remover_reg_exp_validator.h"

SpaceRemoverRegExpValidator::SpaceRemoverRegExpValidator(QObject* parent)
    : QRegExpValidator(parent)
{
}

QValidator::State SpaceRemoverRegExpValidator::validate(QString& input, int& pos) const
{
    // Only the plain blank: a tab or other white space is left to the expression.
    input.remove(QLatin1Char(' '));
    return QRegExpValidator::validate(input, pos);
}
