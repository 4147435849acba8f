#pragma once
// Brings the data of a restored working database (the origin) into the one the program uses now
// (the destination): the destination keeps its design, and the registered tables whose data are
// carried over are emptied and filled with the origin's rows, column by column of the same name.
// This is so whatever the two version numbers say: a version number does not prove a design, and
// a database file can carry code of its own (triggers, views, tables) that the program would run
// as its own if the file itself took the destination's place.
//
//   ClsConversionBD conv;
//   conv.booAgregarTabla("PERSONAS", true); ...; conv.booAgregarTabla("T_VERSION", false);
//   conv.booComprobarCopia(restaurada, trabajo);    // optional: before showing the backup
//   conv.booTranspasarDatos(restaurada, trabajo);
//
// The origin is checked first, opened only to be read, with SQLite's guards for a file from
// outside (no trigger runs, no function but the harmless ones in its schema): its design against
// the destination's (the program's, which start-up checked) with the design check of every
// database the program opens (PlantillaBD.h) — an object the destination does not have, or a table
// carried over that is of another kind or lacks a column of the destination's, is refused; a table
// it lacks stays empty; its stored queries, indexes and triggers go nowhere — and every value of the
// tables carried over by the one rule of the values a working database holds (ValoresGrabables.h,
// by the destination's column). The first failure refuses the whole origin with a message naming
// what differs, or the table, the row's NIF and the column. A backup runs the same checks on the
// working database against the program's design before it writes anything (booComprobarSalvable),
// so that what it makes restores.
//
// The new destination is a file made beside the old one and filled from empty with the old one's
// design, the rows it keeps and the rows carried over (its memory does not grow with the data),
// checked (its pages and its foreign keys), then renamed over the old one while that is held open
// exclusively; the old file is kept under "_bak" of its folder (strFicheroBAK). Any failure leaves
// the destination as it was.
// The transfer's own messages are in Spanish; the refusals of an origin in strIdioma, from the
// messages of the definitions database strBDLectura.
#include "Coleccion.h"
#include "FallosCopia.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace ZJ05_GESBAS {
class BaseDatos;
class PlantillaBD;
struct DiferenciaDiseño;
}

namespace ZJ05_GESCS {

class ClsConversionBD {
public:
    ClsConversionBD();
    ~ClsConversionBD();
    ClsConversionBD(const ClsConversionBD&) = delete;
    ClsConversionBD& operator=(const ClsConversionBD&) = delete;

    // True: the check that the destination holds exactly the registered tables is skipped. Set
    // back to false by every registration.
    bool booTransferirTodas = false;

    // Registers a table (its name trimmed and upper-cased) whose rows are carried over or kept.
    // A name registered already is refused (the box and "Nombre de Tabla repetido '...'.").
    bool booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos);
    // The database's version number; 0, after a box, when it cannot be read.
    int32_t lngVersionBD(const QString& p_strBD);
    // Carries the data over as said above. A version that cannot be read, in either database,
    // fails the transfer.
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino);
    // The checks of the origin against the destination, alone (the transfer makes them again
    // unless they have just passed on the same files). With booExacta the origin must have the
    // destination's design to the letter, and every table of it is checked: a file that would
    // replace the destination whole.
    bool booComprobarCopia(const QString& p_strBD_Origen, const QString& p_strBD_Destino,
                           bool booExacta = false);
    // The same checks of a database about to be backed up, against the design a restore of it
    // will hold it to (the program's own): a database they refuse would not restore, and is refused
    // now, in a box titled as the backup, naming what differs, or the table, the row's NIF and
    // the column.
    bool booComprobarSalvable(const QString& p_strBD, const ZJ05_GESBAS::PlantillaBD& p_Diseño);

    // The user's language and the definitions database, for the refusals of an origin.
    QString strIdioma = QStringLiteral("C");
    QString strBDLectura;

    // Where the last transfer kept the file it replaced; empty before.
    const QString& strFicheroBAK() const { return m_strFicheroBAK; }
    // Steps made to fail (tests).
    FuncionFallo fnFallo;

private:
    bool booComprobarTablas(ZJ05_GESBAS::BaseDatos& dtb);
    bool booComprobarOrigen(const QString& strOrigen, ZJ05_GESBAS::BaseDatos& dtbDestino, bool booExacta);
    // The origin's design against the destination's and its values, as a restore (booSalvar false)
    // or a backup checks them; the boxes say which.
    bool booComprobarContra(const QString& strOrigen, const ZJ05_GESBAS::PlantillaBD& destino, bool booExacta,
                            bool booSalvar);
    // Whether a difference of the origin from the destination refuses it, the tables carried over
    // given.
    static bool booRechazaDiferencia(const ZJ05_GESBAS::DiferenciaDiseño& d, const QStringList& tablas,
                                     bool booExacta);
    // The registered tables whose rows are carried over.
    QStringList TablasConDatos() const;
    // The files of the last origin that passed its checks against that destination (path, size,
    // time of change of each), so that the transfer does not make them twice.
    QString strHuella(const QString& strOrigen, const QString& strDestino, bool booExacta) const;
    bool booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strDestino,
                                  const QString& p_strNueva);
    bool booTablaConsignada(const QString& p_strTabla) const;
    bool booLeerVersion(const QString& p_strBD, ZJ05_GESBAS::BaseDatos* dtbAbierta, int32_t& lngVersion);

    Plataforma::Coleccion m_colTablas;
    QString m_strFicheroBAK;
    QString m_strComprobada;
};

} // namespace ZJ05_GESCS
