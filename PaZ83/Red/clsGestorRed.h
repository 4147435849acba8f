#pragma once
// Network manager: coordinates the workstations that run the program on one shared work folder.
//
// Each running program holds a user slot: a file "Usuario_NNNN.TXT" of the users folder, kept
// open with an advisory write lock (open-file-description lock, so it belongs to this open alone
// and goes away when the process ends, however it ends). A slot file whose lock can be taken
// belongs to no running program. A slot file is deleted only by whoever holds its lock, and only
// while the path still names the locked file, so a live workstation's slot is never removed.
//
// The lock database ("PAZ83N05.MDB" of the work folder) is kept open shared for the whole run;
// its presence lock refuses an exclusive open while any other workstation has it open. Record
// locks are rows (OBJETO, VALOR, USUARIO) of BLOQUEOS, whose key refuses a second holder.
//
// With "Habilitado"="NO" in section "Configuracion Red" of "PAZ83_2005.INI" of the program folder
// the whole mechanism is off: every connection and lock succeeds and nothing is opened.
//
//   clsGestorRed red;
//   red.booInicializar(carpetaTrabajo + "/_Usuarios");
//   red.strBD_RED = carpetaTrabajo + "/PAZ83N05.MDB";
//   red.booConectarAccesoCompartido();
//   if (red.booConectarAccesoExclusivo()) { ...; } red.booConectarAccesoCompartido();
//   if (red.booBloquear("RETENEDOR", nif)) { ...; red.Desbloquear("RETENEDOR", nif); }
#include "MotorBD.h"

#include <QString>
#include <memory>

namespace PAZ83 {

class clsGestorRed {
public:
    clsGestorRed();
    ~clsGestorRed();
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    // Path of the lock database; set before connecting.
    QString strBD_RED;
    // After a refused lock: the slot name of the running program that holds it.
    QString strUsuarioenLinea;

    // True when management is off; otherwise while the lock database is open.
    bool booConectado() const;
    // True when management is off; otherwise while a slot is held.
    bool booActivo() const;
    // The slot name held ("Usuario_0001.TXT"), empty when none.
    const QString& strUsuario() const { return m_strUsuario; }

    // Takes the first free user slot of the users folder (p_strCarpetaUsuarios when not blank).
    bool booInicializar(const QString& p_strCarpetaUsuarios);
    bool booConectarAccesoCompartido();
    // Refused while any other workstation is connected; this one is then connected shared again.
    bool booConectarAccesoExclusivo();
    // Takes the lock of an object and value (blank value: "-") for this workstation. A lock left
    // by a program that ended without releasing it is taken over.
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor);
    // Releases this workstation's locks: all of them (neither object nor value), those of an
    // object (no value), or one (both).
    void Desbloquear(const QString& p_strObjeto, const QString& p_strValor);

private:
    bool booConectar(bool booExclusivo);
    void Desconectar();
    // Deletes the rows of a slot name that its program left; errors ignored.
    void BorrarBloqueosDe(const QString& strUsuario);
    bool booInsertarBloqueo(const QString& strObjeto, const QString& strValor, bool& booDuplicado);
    QString strTitular(const QString& strObjeto, const QString& strValor);
    // Takes over a holder's slot when its program has ended: its rows are deleted and its file
    // removed while its lock is held. False when the holder is running (or cannot be tested).
    bool booLiberarTitularCaido(const QString& strTitular);
    void SoltarPuesto();

    bool m_booGestion = true;
    QString m_strFicheroDecisor;
    QString m_strCarpetaUsuarios;
    QString m_strUsuario;
    QString m_strRutaUsuario;
    int m_fdUsuario = -1;
    ZJ05_GESBAS::MotorBD m_motor;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_dtb;
};

} // namespace PAZ83
