#pragma once
// Backup and restore of the working files through one backup file: a text header of fixed-width
// lines (line 1: header length, identification, date, time, comment, number of files; one line a
// file: sub-folder, name, compressed size, size) followed by each file compressed (binary mode,
// dictionary of 4,096 bytes), back to back.
//
//   clsGestorCopiaSeguridad cs;                  // one object for one run
//   cs.strIdioma = idioma; cs.strClave = "COP_Z83_2005"; cs.strCarpetaTrabajo = trabajo; ...
//   cs.booAgregarFichero("", "PAZ83W05.MDB");
//   cs.booSalvar(fichero, cancelado);            // asks for the file, writes it, reads it back
//   cs.booRestaurar(cancelado, true);            // asks for a backup, shows its contents, restores
//
// A backup is written under a temporary name beside the chosen file, read back and compared with
// its sources, and only then renamed over the chosen file: an old backup of that name stays as it
// was until the new one is known to be good. Given the design a restore holds a backup to
// (pDiseñoTrabajo), the backup first checks each registered database as the restore would check
// what it unpacks (ClsConversionBD::booComprobarSalvable, the tables of objConversorBD): a
// database of another design, or holding a value the program would not store, is refused then,
// with the restore's words, and nothing is written.
//
// A restore accepts only a backup of exactly one file that is one of the files registered with
// booAgregarFichero (in the work folder itself, its name compared without regard to case) and
// whose header and sizes are exact; it unpacks that file once, under the registered name, into the
// folder "_TmpCs" of the work folder, exactly as long as the header says, checks it as a database
// (every page, and every index against its table), checks its design and its values against the
// working database's (ClsConversionBD), shows its contents report, and has objConversorBD carry its
// data into a checked copy of the working file made beside it (or, without the conversion, a copy of
// the file replace it, which then must have the working file's very design); the old working file is
// kept in "_bak" (strFicheroBAK). The report reads the backup's tables through the working
// database's own stored queries, never those of the backup, under a time limit. A file written in
// WAL mode is read as a file of the rollback journal, so that no "-wal" or "-shm" file is made.
// "_TmpCs" is deleted at the end, and no link in it is ever followed. Any refusal or failure leaves
// the working file as it was.
//
// Damage of the compressed body that the format cannot tell: a body that decompresses to the very
// length the header gives, into a sound database of the program's design whose values are all
// values the program stores (a letter or a digit changed inside a name, a NIF or an amount, in the
// table and its indexes alike, or where the indexes do not compare case) is restored as it came.
//
// Messages: the overwrite question in Basque for "E" (any case, blanks around), the other
// messages in Spanish only for exactly "C".
#include "Coleccion.h"
#include "FallosCopia.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ZJ05_GESBAS {
class PlantillaBD;
}

namespace ZJ05_GESCS {

class ClsConversionBD;

class clsGestorCopiaSeguridad {
public:
    clsGestorCopiaSeguridad();
    ~clsGestorCopiaSeguridad();
    clsGestorCopiaSeguridad(const clsGestorCopiaSeguridad&) = delete;
    clsGestorCopiaSeguridad& operator=(const clsGestorCopiaSeguridad&) = delete;

    QString strClave;
    // The work folder: a full path of an existing folder, or both runs refuse to start.
    QString strCarpetaTrabajo;
    QString strCarpetaSeleccionArchivos;
    std::shared_ptr<ClsConversionBD> objConversorBD;
    // The program's design of the working database, which a restore holds a backup to; null: the
    // backup does not check it.
    const ZJ05_GESBAS::PlantillaBD* pDiseñoTrabajo = nullptr;
    QString strModelo;
    int16_t intEjercicio = 0;
    QString strIdioma = QStringLiteral("C");
    QString strBDLectura;
    QString strFIni;
    std::shared_ptr<Plataforma::Coleccion> colConsultas;
    QString strFicheroBAK;
    QString strTituloListaElementos;
    QString strTituloNumElementos;

    // How long the contents report may take to read the backup (ms): longer, and the backup is
    // refused.
    int32_t lngLimiteInformeMs = 30000;

    // The clock of the date and time written into the header (dd/mm/yyyy, HH:MM:SS).
    std::function<QDateTime()> fnAhora;
    // Steps made to fail (tests); handed on to objConversorBD by the restore.
    FuncionFallo fnFallo;

    bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo);
    // p_booCancelado always set; p_strFichero the chosen file once one was chosen (empty when the
    // backup file could not be written, or the database was refused).
    bool booSalvar(QString& p_strFichero, bool& p_booCancelado);
    // p_booCancelado set when the user cancelled (left as it was before the dialog otherwise).
    bool booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor);

    // "Copia Seguridad", the model and the year.
    QString strNombreCopiaDefecto() const;

    static constexpr qint64 lngLONGITUD_LINEA1 = 120;
    static constexpr qint64 lngLONGITUD_ENTRADA = 65;

private:
    struct Fichero {
        QString strSubRuta;
        QString strNombre;
    };
    // One entry line: written from the registered file and its sizes, or read from a file.
    struct Cabecera {
        QString strSubRutina;
        QString strNombre;
        qint64 lngTamComp = 0;
        qint64 lngTamOrig = 0;
    };
    enum class Aceptacion { Aceptado, Rechazado, Fallo };

    // Format (clsGestorCopiaSeguridad_Fichero.cpp).
    static QByteArray bytAjustarCampo(const QString& strTexto, int32_t lngAncho);
    bool booRellenarCabeceras(const QString& strSubRuta, const QString& strNombre, qint64 lngTamComp,
                              qint64 lngTamOrig);
    bool booAñadirAFichero(const QString& strDestino, const QString& strOrigen, const QString& strPaso,
                           const QString& strTitulo);
    bool booAgregarFicheroBinario(const QString& strDestino, const QString& strOrigen);
    bool booCrearFichero(const QString& strCuerpos, const QString& strDestino);
    bool booConcatenarFicheros(const QString& strDestino, const QString& strOrigen);
    bool booRecuperarCabeceras(const QString& strFichero);
    bool booRecomponerFicheros(const QString& strFichero, bool booSoloComprobar, bool& booCancelado,
                               const QString& strCarpeta, QString& strUltimo);
    bool booComprobarArchivo(const QString& strComprimido, const QString& strFuente);
    bool booComprobarCopiaSeguridad(const QString& strFichero);
    bool booDescomprimirFichero(const QString& strDestino, const QString& strComprimido, qint64 lngTamOrig);

    // Runs (clsGestorCopiaSeguridad.cpp).
    Aceptacion AceptarContenido(const QString& strFichero, const QString& strComprimido, const Cabecera& c,
                                const QString& strCarpeta, QString& strDescomprimido);
    bool booComprobarEntradas(const QString& strFichero);
    bool booReponerCopia(const QString& strOrigen, const QString& strDestino);
    bool booCarpetaTrabajoValida(const QString& strTitulo) const;
    bool booPrepararCarpetaTemporal(const QString& strCarpeta) const;
    // The registered file of that sub-folder and name (compared without regard to case); null.
    const Fichero* pRegistrado(const QString& strSubRuta, const QString& strNombre) const;
    // The file's path under the work folder, its name matched without regard to case on disk.
    QString strRutaEnTrabajo(const QString& strSubRuta, const QString& strNombre) const;
    void MostrarCopiaNoValida(const QString& strFichero) const;
    bool booEspañol() const { return strIdioma == QLatin1StringView("C"); }

    std::vector<Fichero> m_colFicheros;
    std::vector<Cabecera> m_colCabeceras;
    // Of the file whose entries m_colCabeceras holds.
    qint64 m_lngLongitudCabecera = 0;
    // The restore at work carries the data over (objConversorBD), or copies the file.
    bool m_booConversor = true;
};

} // namespace ZJ05_GESCS
