/*
 * Splits a prepared file into volumes and copies them to a drive or folder, with progress and a
 * Retry/Cancel dialog for failing steps. booMostrar checks the file, counts its volumes, gets the
 * destination from its argument or from a dialog and hands over to booGenerarFicheros. There the
 * lines gather in a temporary file, which is copied to the destination each time it reaches the
 * volume size. Steps leave their cause in m_intCausa and m_strRutaCausa, and booIntentar turns it
 * into the message. The source file is removed once the copying ends, whether it succeeded or not.
 */
#include "clsFicherosSalida.h"

#include "Dialogos.h"
#include "FicheroEntero.h"
#include "FuncionesBasicas.h"
#include "Moneda.h"
#include "Sistema.h"
#include "Texto.h"
#include "Unidades.h"
#include "clsFicheroTemporal.h"
#include "clsGestorMensajes.h"
#include "clsGestorProgreso.h"
#include "frmSeleccionarUnidad.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>

namespace T = Plataforma::Texto;
using Plataforma::BotonesDialogo;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;

namespace ZJM05_GESSALIDA {

namespace {

const QString strTITULO_PARAMETROS = QStringLiteral("Cargar Parámetros");
const QString strTITULO_GENERAR = QStringLiteral("Generar Ficheros");
const QString strTITULO_DISCO = QStringLiteral("Nuevo Disco");

// The lines of a file as the system's line input reads them: a line ends at a carriage return,
// with or without a line feed after it; a last line without an end counts. Read in blocks.
class LectorLineas {
public:
    // A failed open changes no reading state, so it may be tried again on the same object.
    bool booAbrir(const QString& strRuta) {
        m_f.setFileName(strRuta);
        return m_f.open(QIODevice::ReadOnly);
    }
    QString strError() const { return m_f.errorString(); }
    // The next line without its end; false at the end of the file or after a read error.
    bool booSiguiente(QByteArray& bytLinea) {
        // With "ab\r\ncd" the first call returns ab at the carriage return, the second skips the
        // line feed and returns cd when the file ends, and the third returns false. A line feed
        // that follows no carriage return stays inside the line.
        bytLinea.clear();
        bool booAlgo = false;
        for (;;) {
            if (m_lngPos >= m_buf.size()) {
                if (m_booFin) return booAlgo;
                m_buf = m_f.read(qint64{1} << 16);
                m_lngPos = 0;
                // An empty read means the end or an error, and error() tells them apart. After an
                // error the half-read line is not handed out, so callers must ask booError() once
                // their loop ends.
                if (m_buf.isEmpty()) {
                    m_booFin = true;
                    m_booError = m_f.error() != QFileDevice::NoError;
                    return booAlgo && !m_booError;
                }
            }
            // The flag outlives both the call and the block, so a line feed that opens the next
            // block still belongs to the carriage return that closed the last one.
            if (m_booSaltarLF) {
                m_booSaltarLF = false;
                if (m_buf[m_lngPos] == '\n') {
                    ++m_lngPos;
                    continue;
                }
            }
            const qsizetype lngCR = m_buf.indexOf('\r', m_lngPos);
            if (lngCR < 0) {
                // No end in this block: the piece is kept and reading goes on, so a line may span
                // several blocks.
                bytLinea.append(m_buf.constData() + m_lngPos, m_buf.size() - m_lngPos);
                booAlgo = true;
                m_lngPos = m_buf.size();
                continue;
            }
            bytLinea.append(m_buf.constData() + m_lngPos, lngCR - m_lngPos);
            m_lngPos = lngCR + 1;
            m_booSaltarLF = true;
            return true;
        }
    }
    bool booError() const { return m_booError; }
    void Cerrar() { m_f.close(); }

private:
    QFile m_f;
    QByteArray m_buf;
    qsizetype m_lngPos = 0;
    bool m_booFin = false;
    bool m_booSaltarLF = false;
    bool m_booError = false;
};

// Without a QGuiApplication, as in a console run, there is no cursor to change and the two
// functions below do nothing.
bool booHayGui() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
void CursorEspera() {
    if (booHayGui()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
void CursorNormal() {
    if (booHayGui()) QGuiApplication::restoreOverrideCursor();
}

// An empty line is blank too. What remains after the last full volume makes a volume of its own
// only if one of its lines passes this test.
bool booNoBlanca(const QByteArray& bytLinea) {
    for (char c : bytLinea)
        if (c != ' ' && c != '\t' && c != '\n') return true;
    return false;
}

// 100 × p / q, a half to the even number.
int64_t lngPorcentaje(int64_t p, int64_t q) {
    // 3 of 8 is 37.5 and gives 38, while 1 of 8 is 12.5 and gives 12. A total of zero counts as
    // finished, which also avoids the division.
    if (q <= 0) return 100;
    const int64_t n = 100 * p;
    int64_t c = n / q;
    const int64_t r2 = 2 * (n % q);
    if (r2 > q || (r2 == q && (c % 2) != 0)) ++c;
    return c;
}

// Volume 2 of NOMBRE in /mnt/a gives /mnt/a/NOMBRE.002, or /mnt/a/NOMBRE when the set is not
// numbered.
QString strRutaVolumen(const QString& strCarpeta, const QString& strNombre, bool booNumerado,
                       int32_t lngVolumen) {
    QString s = strCarpeta;
    if (!s.endsWith(u'/')) s += u'/';
    s += strNombre;
    if (booNumerado) s += u'.' + QStringLiteral("%1").arg(lngVolumen, 3, 10, QChar(u'0'));
    return s;
}

// The volumes in the folder named as a run names them: the name alone, or with "." and three
// digits (the case not minded: a diskette's file system does not keep it).
QStringList VolumenesEnCarpeta(const QString& strCarpeta, const QString& strNombre) {
    QStringList r;
    if (strCarpeta.isEmpty() || strNombre.isEmpty()) return r;
    // The name is escaped, or the dot in X.TXT would match any character and other files would be
    // taken for volumes. X.TXT and x.txt.001 match; X.TXT.1 does not.
    const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(strNombre) +
                                    QStringLiteral("(\\.[0-9]{3})?$"),
                                QRegularExpression::CaseInsensitiveOption);
    // Whatever holds such a name (a folder too, which no copy could replace) is in the way.
    for (const QFileInfo& fi :
         QDir(strCarpeta)
             .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (re.match(fi.fileName()).hasMatch()) r << fi.filePath();
    return r;
}

} // namespace

clsFicherosSalida::~clsFicherosSalida() {
    m_pMensajes = nullptr;
    m_pProgreso = nullptr;
}

// Any language other than "C" gets the Basque wording in the texts written out in this class.
bool clsFicherosSalida::booEspañol() const {
    return m_strIdioma == QLatin1String("C");
}

QString clsFicherosSalida::strMensaje(int intCodigo) const {
    if (!m_pMensajes) return {};
    return m_pMensajes->strMensaje(QString::number(intCodigo), QStringLiteral("MEN"), m_strIdioma);
}

// A dry run of the split in booGenerarFicheros: both must keep the same count, limit and blank
// rule, or the total would not match the volumes written. Line ends are not counted, and a volume
// closes after the line that reaches the limit: were the limit 1000, lines of 400 would close it
// at the third, with 1200. A blank remainder makes no volume, so an empty file gives true and
// zero.
bool clsFicherosSalida::booContarVolumenes(const QString& p_strFichero, int32_t& p_lngVolumenes,
                                           QString& p_strError) {
    p_lngVolumenes = 0;
    LectorLineas lector;
    if (!lector.booAbrir(p_strFichero)) {
        p_strError = lector.strError();
        return false;
    }
    QByteArray bytLinea;
    int64_t lngCuenta = 0;
    bool booContenido = false;
    while (lector.booSiguiente(bytLinea)) {
        lngCuenta += bytLinea.size();
        booContenido = booContenido || booNoBlanca(bytLinea);
        if (lngCuenta >= lngTAMAÑO_VOLUMEN) {
            ++p_lngVolumenes;
            lngCuenta = 0;
            booContenido = false;
        }
    }
    if (lector.booError()) {
        p_strError = lector.strError();
        return false;
    }
    if (booContenido) ++p_lngVolumenes;
    return true;
}

// Cancelling the dialog still gives true, with m_booAceptar false, while cancelling at the disk
// prompt gives false. The total is set before the copying, so it is known even when the copy
// fails.
bool clsFicherosSalida::booMostrar(int16_t& p_intTotalDiscos, const QString& p_strUnidad) {
    p_intTotalDiscos = 0;
    const QFileInfo fi(m_strFicheroDisco);
    int32_t lngDiscos = 0;
    QString strError;
    if (m_strFicheroDisco.isEmpty() || !fi.isFile()) {
        strError =
            booEspañol()
                ? QStringLiteral("No se encuentra el fichero del disquete '%1'.").arg(m_strFicheroDisco)
                : QStringLiteral("Ez da aurkitzen disketeko '%1' fitxategia.").arg(m_strFicheroDisco);
    } else if (!booContarVolumenes(m_strFicheroDisco, lngDiscos, strError)) {
        // The system's own error is joined after arg(), so a percent sign in it is not taken for a
        // place marker.
        strError = (booEspañol() ? QStringLiteral("No se puede leer el fichero del disquete '%1': ")
                                 : QStringLiteral("Ezin da disketeko '%1' fitxategia irakurri: "))
                       .arg(m_strFicheroDisco) +
                   strError;
    }
    if (!strError.isEmpty()) {
        Plataforma::MsgBox(strError, BotonesDialogo::Aceptar, IconoDialogo::Informacion,
                           strTITULO_PARAMETROS);
        return false;
    }
    // The output has 16 bits: a larger count stops at 32767 instead of wrapping, while the copy
    // goes on with the full one.
    p_intTotalDiscos = static_cast<int16_t>(std::min<int32_t>(lngDiscos, INT16_MAX));
    const int64_t lngTamaño = fi.size();

    bool booHecho = true;
    const QString strUnidad = T::Trim(p_strUnidad);
    if (!strUnidad.isEmpty()) {
        QString strDestino = strUnidad;
        // A lone letter gets its colon: "a" becomes "A:". Drive letters end in upper case because
        // booGenerarFicheros compares with "A:" and "B:" exactly; folder paths keep their case.
        if (strDestino.size() < 2) strDestino = T::UCase(strDestino) + u':';
        if (booEsLetraUnidad(strDestino)) strDestino = T::UCase(strDestino);
        m_booAceptar = true;
        booHecho = booGenerarFicheros(strDestino, lngDiscos, lngTamaño);
    } else if (Plataforma::booSinUsuarioEstablecido()) {
        // Nobody to choose a drive: as a cancelled dialog.
        std::fprintf(stderr, "%s\n", qPrintable(strMensaje(301) + QStringLiteral(": Cancel")));
        m_booAceptar = false;
    } else {
        frmSeleccionarUnidad frm;
        // At least one disk is shown, even for a file that gives no volume.
        frm.lblTotalDiscos().setText(T::Trim(frm.lblTotalDiscos().text()) +
                                     QString::number(std::max(lngDiscos, 1)));
        frm.setWindowTitle(strMensaje(301));
        frm.cmdAceptar().setText(strMensaje(302));
        frm.cmdCancelar().setText(strMensaje(303));
        if (const QString strSinDestino = strMensaje(308); !T::Trim(strSinDestino).isEmpty())
            frm.strTextoSinDestino = strSinDestino;
        frm.exec();
        // Pending window events run here, so the closed dialog can leave the screen before the
        // long copy holds the thread.
        QCoreApplication::processEvents();
        m_booAceptar = frm.BooAceptar;
        if (m_booAceptar) {
            QString strDestino = frm.strDestino();
            if (booEsLetraUnidad(strDestino)) strDestino = T::UCase(strDestino);
            booHecho = booGenerarFicheros(strDestino, lngDiscos, lngTamaño);
        }
    }
    return booHecho;
}

void clsFicherosSalida::Progreso(int32_t p_lngVolumen, int32_t p_lngDiscos, const QString& p_strRuta) {
    if (!m_pProgreso) return;
    const int32_t lngDiscos = std::max(p_lngDiscos, 1);
    // After the last full volume the number goes one beyond the total: 3 of 2 would be 150, hence
    // the cap at 100.
    const int64_t lngPct = std::min<int64_t>(lngPorcentaje(p_lngVolumen, lngDiscos), 100);
    m_pProgreso->curProgreso(Plataforma::Moneda::DesdeEntero(static_cast<int32_t>(lngPct)));
    m_pProgreso->strProcesoEnCurso(strMensaje(300) + u' ' + QString::number(p_lngVolumen) + u'/' +
                                   QString::number(lngDiscos));
    m_pProgreso->strProcesoGeneral(p_strRuta);
}

// Runs p_paso until it succeeds or the user gives up, so a step must be able to run again after
// failing halfway. A step that leaves m_intCausa at 0 gets the message of the last known cause.
// m_strMotivoFallo keeps the last text shown.
bool clsFicherosSalida::booIntentar(const std::function<bool()>& p_paso, const QString& p_strDestino) {
    for (;;) {
        m_intCausa = 0;
        m_strRutaCausa.clear();
        if (p_paso()) return true;
        if (m_intCausa != 0) m_intUltimoMensaje = m_intCausa;
        CursorNormal();
        m_strMotivoFallo = strMensaje(m_intUltimoMensaje) + QStringLiteral(": ") +
                           (m_strRutaCausa.isEmpty() ? p_strDestino : m_strRutaCausa);
        const RespuestaDialogo r = Plataforma::MsgBox(m_strMotivoFallo, BotonesDialogo::ReintentarCancelar,
                                                      IconoDialogo::Critico, strTITULO_GENERAR);
        // Given up after a failure: the copy failed (BooAceptar stays as the destination left it);
        // only the dialog and the disk prompt cancel.
        if (r != RespuestaDialogo::Reintentar) return false;
        CursorEspera();
    }
}

bool clsFicherosSalida::booExisteArchivo(const QString& p_strRuta) {
    return !p_strRuta.isEmpty() && QFileInfo::exists(p_strRuta);
}

// Asks only when no volume is ready in the drive. Accept is taken as the answer, without a second
// look at the drive.
bool clsFicherosSalida::booNuevoDisco(const QString& p_strUnidad) {
    if (booUnidadPreparada(p_strUnidad)) return true;
    const QString strTexto = booEspañol()
                                 ? QStringLiteral("Inserte un disco en la unidad ") + T::UCase(p_strUnidad)
                                 : QStringLiteral("Sar ezazu disko unitatean:") + T::UCase(p_strUnidad);
    return Plataforma::MsgBox(strTexto, BotonesDialogo::AceptarCancelar, IconoDialogo::Exclamacion,
                              QStringLiteral("Atención...")) == RespuestaDialogo::Aceptar;
}

bool clsFicherosSalida::booGenerarFicheros(const QString& p_strDestino, int32_t p_lngDiscos,
                                           int64_t p_lngTamaño) {
    // Emptied before the early returns, so a call that copies nothing does not leave the list of
    // an earlier one.
    m_lstVolumenes.clear();
    if (p_strDestino.isEmpty()) return false;
    if (!booExisteArchivo(m_strFicheroDisco)) return true;

    // Decided by the file's size with its line ends, which the volume count leaves out. A set
    // without numbers therefore cannot need a second volume, while a file slightly over the limit
    // may end as a single .001.
    const bool booNumerado = p_lngTamaño > lngTAMAÑO_VOLUMEN;
    const bool booDiskette = p_strDestino == QLatin1String("A:") || p_strDestino == QLatin1String("B:");
    const bool booLetra = booEsLetraUnidad(p_strDestino);
    int32_t lngVolumen = 1;
    int64_t lngCuenta = 0;
    bool booContenido = false;
    bool booSeguir = true; // false once cancelled or failed
    bool booFallo = false;

    // Shown as the system writes the destination; written to its folder.
    auto strMostrada = [&](int32_t lngVol) {
        return strRutaVolumen(p_strDestino, m_strFicheroSalida, booNumerado, lngVol);
    };
    // Empty when the letter has no mount point, which the copy treats as a failed step. It is
    // looked up at each call, not kept for the whole copy.
    auto strReal = [&](int32_t lngVol) {
        const QString strCarpeta = strCarpetaDestino(p_strDestino);
        return strCarpeta.isEmpty() ? QString()
                                    : strRutaVolumen(strCarpeta, m_strFicheroSalida, booNumerado, lngVol);
    };
    // Why a step on the destination failed. A volume the disk kept shorter than it was written
    // is a full disk too, whatever the write said.
    auto Causa = [&](const Plataforma::FicheroEntero* f) {
        // The folder is checked before the space, so a missing disk is not reported as a full one.
        // When nothing applies the cause stays as it was and booIntentar picks the message.
        const QString strCarpeta = strCarpetaDestino(p_strDestino);
        if (booLetra && (strCarpeta.isEmpty() || !QFileInfo(strCarpeta).isDir())) {
            m_intCausa = 306;
        } else if (!QFileInfo(strCarpeta).isDir()) {
            m_intCausa = 307;
        } else if (f && (f->booDiscoLleno() || f->booCorto())) {
            m_intCausa = 305;
        }
    };
    // What this copy has written, by real path: the set it leaves is exactly that, or nothing.
    QStringList escritos;
    // Earlier volumes where this one goes are removed first, one by one, each with its own
    // Retry/Cancel when it stays.
    auto booQuitarAnteriores = [&] {
        for (const QString& strAnterior :
             VolumenesEnCarpeta(strCarpetaDestino(p_strDestino), m_strFicheroSalida)) {
            // This runs again before each volume: without the test, writing .002 would remove the
            // .001 just written.
            if (escritos.contains(strAnterior)) continue;
            if (!booIntentar(
                    [&] {
                        // A file that is gone by any means counts as removed, even if the user
                        // deleted it while the dialog was open.
                        if (QFile::remove(strAnterior) || !QFileInfo::exists(strAnterior)) return true;
                        m_intCausa = 309;
                        return false;
                    },
                    QDir::toNativeSeparators(strAnterior)))
                return false;
        }
        return true;
    };

    ZJ05_ZERARUVI40::clsFicheroTemporal temporal;
    const QString strTemporal = temporal.strCrear(QString(), QStringLiteral("QVS"), int16_t{0});
    QFile fTemporal(strTemporal);
    LectorLineas lector;

    auto booCopiarVolumen = [&](int32_t lngVol) {
        if (!booQuitarAnteriores()) return false;
        // Each try opens the temporary file again and makes a new destino, so a retry copies from
        // the first byte.
        const bool booCopiado = booIntentar(
            [&] {
                const QString strRuta = strReal(lngVol);
                if (strRuta.isEmpty()) {
                    Causa(nullptr);
                    return false;
                }
                QFile origen(strTemporal);
                if (!origen.open(QIODevice::ReadOnly)) return false;
                // Written whole under a name of its own, synced so that a disk taken out holds it,
                // and named only then; for the user alone where the file system keeps owners (a
                // diskette's does not, and refuses nothing for it). Nothing of a failed one stays.
                Plataforma::FicheroEntero destino(strRuta, Plataforma::FicheroEntero::Sincronia::Si);
                if (!destino.booAbrir()) {
                    Causa(&destino);
                    return false;
                }
                QByteArray buf;
                while (!(buf = origen.read(qint64{1} << 16)).isEmpty()) {
                    if (!destino.booEscribir(buf)) {
                        Causa(&destino);
                        return false;
                    }
                }
                // A read that breaks off also ends the loop above. Comparing the bytes written
                // with the file's size keeps a short volume from getting its final name in
                // booTerminar.
                if (origen.error() != QFileDevice::NoError || destino.lngEscritos() != origen.size())
                    return false;
                if (!destino.booTerminar()) {
                    Causa(&destino);
                    return false;
                }
                return true;
            },
            strMostrada(lngVol));
        if (booCopiado) escritos << strReal(lngVol);
        return booCopiado;
    };
    auto booAbrirTemporal = [&] {
        return booIntentar(
            [&] {
                // An open QFile cannot be opened again, so it is closed first. Truncate drops the
                // lines of the former volume, and Unbuffered makes a failed write show at once
                // instead of at a later flush.
                fTemporal.close();
                return !strTemporal.isEmpty() &&
                       fTemporal.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
            },
            strMostrada(lngVolumen));
    };

    // The lines reach the temporary file in blocks; a failed block is written again from its start.
    constexpr qsizetype lngBLOQUE = qsizetype{1} << 20;
    QByteArray bytPendiente;
    auto booVaciarTemporal = [&] {
        if (bytPendiente.isEmpty()) return true;
        // Where this block starts. A write may fail halfway, and seeking back here makes the retry
        // overwrite the part that got through.
        const qint64 lngPos = fTemporal.pos();
        const bool booHecho = booIntentar(
            [&] {
                if (fTemporal.seek(lngPos) && Plataforma::booEscribirTodo(fTemporal, bytPendiente))
                    return true;
                // The temporary folder's disk is full: said as such, with the file that filled it.
                if (fTemporal.error() == QFileDevice::ResourceError) {
                    m_intCausa = 305;
                    m_strRutaCausa = QDir::toNativeSeparators(strTemporal);
                }
                return false;
            },
            strMostrada(lngVolumen));
        // Cleared after a failure too, since the callers then stop and the block is not used
        // again.
        bytPendiente.clear();
        return booHecho;
    };

    CursorEspera();
    Progreso(lngVolumen, p_lngDiscos, strMostrada(lngVolumen));
    if (!booIntentar([&] { return lector.booAbrir(m_strFicheroDisco); }, strMostrada(lngVolumen)) ||
        !booAbrirTemporal()) {
        booSeguir = false;
        booFallo = true;
    }

    QByteArray bytLinea;
    while (booSeguir && lector.booSiguiente(bytLinea)) {
        bool booCancelado = false;
        // Asked only for A: and B:, on a line above the minimum length that opens a volume. Once
        // lngCuenta is above zero the volume has begun and the question is not repeated.
        if (bytLinea.size() > lngLONGITUD_MINIMA_REGISTRO && lngCuenta == 0 && !booContenido && booDiskette) {
            m_booAceptar = true;
            if (!booNuevoDisco(p_strDestino)) {
                m_booAceptar = false;
                booCancelado = true;
            }
        }
        // Only the text counts towards the limit. Each line is written with CR LF whatever its end
        // was, so a volume takes two bytes a line more than lngCuenta says.
        lngCuenta += bytLinea.size();
        booContenido = booContenido || booNoBlanca(bytLinea);
        bytPendiente += bytLinea;
        bytPendiente += "\r\n";
        // Blocks of 1 MiB spare many small writes, but a full volume must be flushed at once,
        // because the copy reads the temporary file and knows nothing of bytPendiente.
        if ((bytPendiente.size() >= lngBLOQUE || booCancelado || lngCuenta >= lngTAMAÑO_VOLUMEN) &&
            !booVaciarTemporal()) {
            booFallo = true;
            break;
        }
        if (booCancelado) {
            booSeguir = false;
            break;
        }
        if (lngCuenta >= lngTAMAÑO_VOLUMEN) {
            fTemporal.close();
            if (!booCopiarVolumen(lngVolumen)) {
                booFallo = true;
                break;
            }
            // The next volume starts even if no lines remain; with booContenido false, the end of
            // the file then adds no empty volume.
            lngCuenta = 0;
            booContenido = false;
            ++lngVolumen;
            Progreso(lngVolumen, p_lngDiscos, strMostrada(lngVolumen));
            if (!booAbrirTemporal()) {
                booFallo = true;
                break;
            }
        }
    }
    if (booSeguir && !booFallo && lector.booError()) {
        // A broken read is not resumed, so this step always fails: booIntentar is called to show
        // message 300 and to set m_strMotivoFallo.
        m_intUltimoMensaje = 300;
        booIntentar([] { return false; }, strMostrada(lngVolumen));
        booFallo = true;
    }
    // The lines still in memory must reach the temporary file before the last, partly filled
    // volume is copied.
    if (booSeguir && !booFallo && !booVaciarTemporal()) booFallo = true;
    lector.Cerrar();
    fTemporal.close();
    if (booSeguir && !booFallo && booContenido && !booCopiarVolumen(lngVolumen)) booFallo = true;
    // A copy that did not end leaves no part of a set that the labels would count as whole.
    if (!booSeguir || booFallo)
        for (const QString& strEscrito : std::as_const(escritos))
            QFile::remove(strEscrito);
    else
        m_lstVolumenes = escritos;
    // Removed whatever the outcome of the copy, so another booMostrar needs m_strFicheroDisco
    // written again first.
    QFile::remove(m_strFicheroDisco);
    if (!strTemporal.isEmpty()) QFile::remove(strTemporal);
    CursorNormal();
    return booSeguir && !booFallo;
}

} // namespace ZJM05_GESSALIDA
