#pragma once
// A new working database made beside the one it will replace, so that the replacement is one
// rename in one folder: the old file is never overwritten in place, and a failure at any step
// leaves it as it was.
//
//   clsBDPreparada nueva(fnFallo);
//   nueva.booCrear(destino, error);        // "QVSxxxx.tmp" in the destination's folder, its permissions
//   nueva.booCopiarDe(origen, error);      // or fill it through a connection of one's own
//   nueva.booComprobar(error);             // integrity and foreign keys
//   nueva.booSincronizar(error);           // on disk
//   nueva.booReemplazar(*dtbDestino, bak, error);  // dtbDestino: the destination, open exclusively
//
// Released without replacing anything, it deletes its file (and a journal of it).
#include "FallosCopia.h"

#include <QString>

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESCS {

class clsBDPreparada {
public:
    explicit clsBDPreparada(FuncionFallo fnFallo = {});
    ~clsBDPreparada();
    clsBDPreparada(const clsBDPreparada&) = delete;
    clsBDPreparada& operator=(const clsBDPreparada&) = delete;

    // Creates the new, empty file, exclusively, in the destination's folder, with the permissions
    // of the destination (other workstations of a shared folder must open it as they opened that).
    bool booCrear(const QString& strDestino, QString& strError);
    const QString& strRuta() const { return m_strRuta; }
    // Copies the origin file into it, streamed.
    bool booCopiarDe(const QString& strOrigen, QString& strError);
    // The whole file is a sound database (quick_check) whose foreign keys all hold (unless the
    // caller checked them on the connection that filled it: booClavesAjenas false).
    bool booComprobar(QString& strError, bool booClavesAjenas = true);
    // Its bytes are on disk.
    bool booSincronizar(QString& strError);
    // Replaces the destination, which dtbDestino holds open exclusively: a copy of the old file
    // is kept under "_bak" of its folder (its path in strBAK), a journal left beside it is deleted
    // (it belongs to the old file and would be played into the new one), and this file is renamed
    // over it. On failure nothing is left of the copy under "_bak" and the destination is as it was.
    bool booReemplazar(ZJ05_GESBAS::BaseDatos& dtbDestino, QString& strBAK, QString& strError);

    // The copy kept of a replaced file: the first free "<name without extension><n>.BAK", n from
    // 1 to 32767, in "_bak" under the file's folder (created when missing). False with the reason.
    static bool booGuardarCopiaBAK(const QString& strFichero, QString& strBAK, QString& strError);
    // The engine's checks of a database file, opened exclusively and read-only: as a file from
    // outside the program with booAjena, and then integrity_check; otherwise quick_check; and
    // foreign_key_check with booClavesAjenas. False with the reason.
    static bool booComprobarFichero(const QString& strRuta, bool booAjena, bool booClavesAjenas,
                                    QString& strError);

private:
    void Borrar();

    FuncionFallo m_fnFallo;
    QString m_strRuta;
    QString m_strDestino;
};

// The folder's entry for a renamed or deleted file is on disk too. Errors ignored.
void SincronizarCarpeta(const QString& strCarpeta);
// The file's bytes are on disk; false with the reason.
bool booSincronizarFichero(const QString& strRuta, QString& strError);

} // namespace ZJ05_GESCS
