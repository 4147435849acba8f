#pragma once
// The steps of a backup or a restore that can be made to fail on purpose. Each step asks the
// object's fnFallo (when set) before it acts; true makes the step fail as if its file operation
// had failed. The tests use it to show that a failure at any step loses nothing.
#include <QString>
#include <QStringList>
#include <functional>

namespace ZJ05_GESCS {

using FuncionFallo = std::function<bool(const QString& strPaso)>;

namespace PasosCopia {
// Backup.
inline const QString CUERPOS = QStringLiteral("cuerpos");         // the bodies file
inline const QString COMPRIMIR = QStringLiteral("comprimir");     // one registered file compressed
inline const QString AGREGAR = QStringLiteral("agregar");         // its body appended
inline const QString CABECERA = QStringLiteral("cabecera");       // the header of the new file
inline const QString CONCATENAR = QStringLiteral("concatenar");   // the bodies after it
inline const QString COMPROBAR = QStringLiteral("comprobar");     // the new file read back
inline const QString SINCRONIZAR = QStringLiteral("sincronizar"); // a new file on disk
inline const QString RENOMBRAR = QStringLiteral("renombrar");     // the new file under its name
// Restore.
inline const QString TROCEAR = QStringLiteral("trocear");           // one body taken out of the file
inline const QString DESCOMPRIMIR = QStringLiteral("descomprimir"); // the body unpacked
inline const QString INTEGRIDAD = QStringLiteral("integridad");     // the unpacked database checked
inline const QString PREPARAR = QStringLiteral("preparar");         // the new database beside the old
inline const QString TRANSFERIR = QStringLiteral("transferir");     // the rows carried over
inline const QString COPIA_BAK = QStringLiteral("copia_bak");       // the old database kept in "_bak"
inline const QString REEMPLAZAR = QStringLiteral("reemplazar");     // the new one under the old name

inline const QStringList lstSALVAR = {CUERPOS,    COMPRIMIR, AGREGAR,     CABECERA,
                                      CONCATENAR, COMPROBAR, SINCRONIZAR, RENOMBRAR};
inline const QStringList lstRESTAURAR = {TROCEAR,    DESCOMPRIMIR, INTEGRIDAD, PREPARAR,
                                         TRANSFERIR, SINCRONIZAR,  COPIA_BAK,  REEMPLAZAR};
} // namespace PasosCopia

// Whether the step is to fail.
inline bool booFalla(const FuncionFallo& fn, const QString& strPaso) {
    return fn && fn(strPaso);
}

// What a step made to fail reports.
inline QString strFalloProvocado(const QString& strPaso) {
    return QStringLiteral("Fallo provocado en el paso '%1'.").arg(strPaso);
}

} // namespace ZJ05_GESCS
