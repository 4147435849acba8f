/*
 * Builds the version text of a form from the running program's version, the way the run was
 * started and the caller's suffix.
 */
#include "VersionImpreso.h"

#include "Sistema.h"
#include "Texto.h"

namespace ZJM05_GESMI {

QString strVersionImpreso(iParametrosQvs& p_objParametros, const QString& p_strSufijo) {
    const Plataforma::VersionPrograma v = Plataforma::Version();
    QString strVersion = u'V' + QString::number(v.intMajor) + u'.' + QString::number(v.intMinor);
    // Version 2.0.5 started by hand with a blank suffix gives "V2.0.5 2".
    if (v.intRevision > 0) strVersion += u'.' + QString::number(v.intRevision);
    strVersion += p_objParametros.BooQvs() ? QStringLiteral(" 1") : QStringLiteral(" 2");
    if (!Plataforma::Texto::Trim(p_strSufijo).isEmpty()) strVersion += u'-' + p_strSufijo;
    return strVersion;
}

} // namespace ZJM05_GESMI
