#pragma once
// What the screen manager needs of a yes/no control (bound with the control type code
// "CUSTOM_SINO"): its text, "S" or "N", and its tool tip. The control is a QWidget that also
// derives from this interface.
#include <QString>

namespace ZJ05_GESPAN {

class IControlSiNo {
public:
    virtual ~IControlSiNo() = default;

    virtual QString Text() const = 0;
    virtual void setText(const QString& p_strTexto) = 0;
    virtual void setstrToolTipText(const QString& p_strToolTipText) = 0;
};

} // namespace ZJ05_GESPAN
