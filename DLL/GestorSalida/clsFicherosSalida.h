#pragma once
// Writes a submission's diskette file onto volumes of about 1,400,000 characters: line by line,
// each line ended by CR LF, a volume closed after the line that brings its characters (without line
// ends) to 1,400,000 or more. A file of at most 1,400,000 bytes gives one volume named
// strFicheroSalida; a larger one volumes strFicheroSalida.001, .002… A volume is written only when
// it holds a non-blank line, and the number of diskettes reported is the number of volumes so
// written, counted before the copy.
//
//   clsFicherosSalida salida;
//   salida.m_GestorMensajes(&msg);       // texts 300 to 309 of type "MEN"
//   salida.m_GestorProgreso(&prog);
//   salida.strFicheroDisco(strDisco);    // deleted once the copy has started reading it
//   salida.strFicheroSalida("RT2005");
//   salida.strIdioma("C");
//   int16_t intDiscos = 0;
//   if (!salida.booMostrar(intDiscos, strUnidad)) ...   // empty strUnidad: the drive dialog
//   if (salida.BooAceptar()) ...                        // the volumes were written
//
// A destination of two characters or more is a folder; one letter ("a") is a drive ("A:"), whose
// folder is the mount point the settings name for it (see Unidades.h). Drives A: and B: are
// diskette drives: a disk is asked for before each volume when none is mounted there.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace ZJM05_GESMI {
class clsGestorMensajes;
}
namespace ZJM05_GESPROG {
class clsGestorProgreso;
}

namespace ZJM05_GESSALIDA {

class clsFicherosSalida {
public:
    // Characters of a full volume.
    static constexpr int64_t lngTAMAÑO_VOLUMEN = 1400000;
    // A line longer than this is a record: it asks for a disk at the start of a volume.
    static constexpr int32_t lngLONGITUD_MINIMA_REGISTRO = 249;

    clsFicherosSalida() = default;
    // Lets go of the message table and the progress manager (never owned).
    ~clsFicherosSalida();
    clsFicherosSalida(const clsFicherosSalida&) = delete;
    clsFicherosSalida& operator=(const clsFicherosSalida&) = delete;

    ZJM05_GESMI::clsGestorMensajes* m_GestorMensajes() const { return m_pMensajes; }
    void m_GestorMensajes(ZJM05_GESMI::clsGestorMensajes* p) { m_pMensajes = p; }
    ZJM05_GESPROG::clsGestorProgreso* m_GestorProgreso() const { return m_pProgreso; }
    void m_GestorProgreso(ZJM05_GESPROG::clsGestorProgreso* p) { m_pProgreso = p; }
    const QString& strFicheroDisco() const { return m_strFicheroDisco; }
    void strFicheroDisco(const QString& s) { m_strFicheroDisco = s; }
    const QString& strFicheroSalida() const { return m_strFicheroSalida; }
    void strFicheroSalida(const QString& s) { m_strFicheroSalida = s; }
    int16_t intFicheroDisco() const { return m_intFicheroDisco; }
    void intFicheroDisco(int16_t i) { m_intFicheroDisco = i; }
    // "C" Spanish, anything else Basque for the disk prompt; handed to the message table.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& s) { m_strIdioma = s; }
    bool BooAceptar() const { return m_booAceptar; }
    void BooAceptar(bool b) { m_booAceptar = b; }
    // The text of the last Retry/Cancel box of the copy (message and path), empty when none came:
    // why a copy that the user gave up on failed.
    const QString& strMotivoFallo() const { return m_strMotivoFallo; }
    // The volumes the last copy wrote, by path, when it ended well: the set the diskettes count
    // (empty otherwise), for a run that fails after it to take back.
    const QStringList& lstVolumenes() const { return m_lstVolumenes; }

    // Copies the diskette file to p_strUnidad, or to the drive chosen in the dialog when it is
    // empty. p_intTotalDiscos receives the number of diskettes on every path. Earlier volumes of
    // that name where a volume goes are removed before it is written (a Retry/Cancel box, message
    // 309, for one that stays), and a copy that does not end removes the volumes it wrote: the
    // folder holds exactly the set the diskettes count, or none. False after a run-time error or a
    // failed or cancelled copy. BooAceptar is false only when the user cancelled (the drive dialog
    // or a disk prompt); a cancelled dialog gives true. A failure given up in its Retry/Cancel box
    // leaves BooAceptar true: it is a failure (strMotivoFallo), not a cancel.
    bool booMostrar(int16_t& p_intTotalDiscos, const QString& p_strUnidad);

    // The number of volumes a diskette file makes (0 for one without a non-blank line); false,
    // with the reason, when it cannot be read.
    static bool booContarVolumenes(const QString& p_strFichero, int32_t& p_lngVolumenes, QString& p_strError);

private:
    bool booGenerarFicheros(const QString& p_strDestino, int32_t p_lngDiscos, int64_t p_lngTamaño);
    bool booNuevoDisco(const QString& p_strUnidad);
    static bool booExisteArchivo(const QString& p_strRuta);

    QString strMensaje(int intCodigo) const;
    bool booEspañol() const;
    void Progreso(int32_t p_lngVolumen, int32_t p_lngDiscos, const QString& p_strRuta);
    // Runs a file step until it succeeds, or the user cancels the Retry/Cancel box (false).
    bool booIntentar(const std::function<bool()>& p_paso, const QString& p_strDestino);

    ZJM05_GESMI::clsGestorMensajes* m_pMensajes = nullptr;
    ZJM05_GESPROG::clsGestorProgreso* m_pProgreso = nullptr;
    QString m_strFicheroDisco;
    QString m_strFicheroSalida;
    int16_t m_intFicheroDisco = 0;
    QString m_strIdioma;
    bool m_booAceptar = false;
    // The message of the last failure of the copy, for one whose cause is not known.
    int m_intUltimoMensaje = 300;
    int m_intCausa = 0;
    // The path the cause lies in, when it is not the destination (the temporary file's disk).
    QString m_strRutaCausa;
    QString m_strMotivoFallo;
    QStringList m_lstVolumenes;
};

} // namespace ZJM05_GESSALIDA
