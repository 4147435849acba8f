#pragma once
// Network manager: coordinates the workstations that run the program on one shared work folder.
//
// Each running program holds a user slot: a file "Usuario_NNNN.TXT" of the users folder, kept
// open with an advisory write lock, and, once connected, the byte of that slot in the lock
// database itself (past the byte of the presence lock, see BloqueoPresencia). Both locks belong
// to one open of their file and go away when the process ends, however it ends. A slot counts as
// held by a running program while either lock is held; the one on the lock database cannot be
// fooled by a slot file removed by hand, which would let a newcomer take the same slot and clear
// the locks of a program still running. A slot file is deleted only by whoever holds its lock,
// and only while the path still names the locked file.
//
// A file moved over the lock database while programs run is a new file without their locks. So a
// connected program also holds the "connected" byte of its slot file (past the bytes of the slot
// itself), and a program that connects to a lock database is refused while another running
// program is marked connected without holding its byte there. One whose own locks are on a file
// that the path no longer names is refused any new connection and keeps the one it has, where
// the locks of the others are.
//
// Slot files and the lock database can all be removed or replaced at once; the folder that holds
// the lock database cannot. So with its byte in the lock database a program also holds its slot's
// byte of that folder (a read lock). A slot whose folder byte another program holds is not taken,
// a connection is refused while one holds it without holding its byte in the lock database, an
// exclusive one while anyone else holds one, and a lock's holder that holds one is running.
//
// The lock database ("PAZ83N05.MDB" of the work folder) is kept open shared for the whole run;
// its presence lock refuses an exclusive open while any other workstation has it open. Record
// locks are rows (OBJETO, VALOR, USUARIO) of BLOQUEOS, whose key refuses a second holder. They
// stay where they are across a switch between shared and exclusive access (the slot that owns
// them stays held meanwhile), so nobody can take them while the switch is under way.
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
//   else show red.strMotivoRechazo(message that another user holds it)
#include "CerrojoFichero.h"
#include "ErroresBD.h"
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
    // Why the last connection or lock failed, when it was not another workstation holding the lock
    // (error 0 then) or the lock database open exclusively elsewhere (3045): the lock database
    // missing, damaged or foreign, a full disk ...
    const ZJ05_GESBAS::ErrorBD& errorUltimo() const { return m_error; }
    // The text for a refused lock: that cause, or strOcupado when another workstation holds it.
    QString strMotivoRechazo(const QString& strOcupado) const {
        return m_error.booHay() ? m_error.strDescripcion : strOcupado;
    }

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
    // Closes the lock database; the rows stay.
    void CerrarBaseDatos();
    // This workstation's rows deleted, the lock database closed.
    void Desconectar();
    // The lock database is one, sound, with its table; otherwise m_error says why.
    bool booComprobarBaseBloqueos();
    // The slot's byte in the lock database; another slot (file and byte) when a program still
    // running holds that byte (its slot file was removed). False when no slot can be held.
    bool booAsegurarPuesto();
    // With this slot's byte just taken in strBD: marks the slot connected, and refuses (m_error)
    // when another running program is marked connected without its byte there, which is to say
    // connected to a file that strBD no longer names.
    bool booConectadosAqui(const QString& strBD);
    // This workstation's locks are on a file that strBD no longer names, and strBD names one.
    bool booSustituida(const QString& strBD) const;
    // Another running program holds the folder byte of that slot.
    bool booPuestoEnCarpeta(int lngNumero) const;
    // The first slot from lngDesde on whose folder byte another running program holds; 0 for none.
    int lngSiguienteEnCarpeta(int lngDesde) const;
    bool booTomarPuesto(int lngNumero);
    // Deletes the rows of a slot name that its program left; errors ignored.
    void BorrarBloqueosDe(const QString& strUsuario);
    bool booInsertarBloqueo(const QString& strObjeto, const QString& strValor, bool& booDuplicado);
    bool booTitular(const QString& strObjeto, const QString& strValor, QString& strTitular);
    // Takes over a holder's slot when its program has ended: its rows are deleted and its file
    // removed while its locks are held. False when the holder is running (or cannot be tested).
    bool booLiberarTitularCaido(const QString& strTitular);
    void SoltarPuesto();

    bool m_booGestion = true;
    QString m_strFicheroDecisor;
    QString m_strCarpetaUsuarios;
    QString m_strUsuario;
    int m_lngPuesto = 0;
    Plataforma::CerrojoFichero m_cerrojoFichero;   // the slot file
    Plataforma::CerrojoFichero m_cerrojoBase;      // the slot's byte in the lock database
    Plataforma::CerrojoFichero m_cerrojoConectado; // the slot file's connected byte
    Plataforma::CerrojoFichero m_cerrojoCarpeta;   // the slot's byte in the lock database's folder
    // Rows under this slot name are this run's own (set at the first connection, when those a
    // crashed predecessor left are cleared).
    bool m_booFilasPropias = false;
    ZJ05_GESBAS::ErrorBD m_error;
    ZJ05_GESBAS::MotorBD m_motor;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_dtb;
};

} // namespace PAZ83
