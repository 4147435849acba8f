#pragma once
// The version text printed on the forms and written to the Internet file: "V", the program's
// major and minor version ("." and the revision only for a test build), then "1" for a run that
// the main program started and "2" for one started by hand, then "-" and the caller's suffix:
//
//   strVersionImpreso(parametros, "2003")   "V1.1 1-2003"
#include <QString>

namespace ZJM05_GESMI {

// What the version text asks of the run's parameters.
class iParametrosQvs {
public:
    virtual ~iParametrosQvs() = default;
    // The run was started by the main program.
    virtual bool BooQvs() = 0;
};

// The version of the running program (Plataforma::Version); the suffix, untrimmed, only when it
// is not blank.
QString strVersionImpreso(iParametrosQvs& p_objParametros, const QString& p_strSufijo);

} // namespace ZJM05_GESMI
