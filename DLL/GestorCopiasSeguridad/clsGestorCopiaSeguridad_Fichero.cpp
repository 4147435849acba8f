// The backup file: its header, its bodies, the check of a new file and the unpacking of a body.
#include "clsGestorCopiaSeguridad.h"

#include "BFG_FIC_CS.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "B_Ventanas.h"
#include "Dialogos.h"
#include "FicheroEntero.h"
#include "FicherosDLLExt.h"
#include "MensajesCS.h"
#include "Texto.h"
#include "clsBDPreparada.h"
#include "clsCompresorPkware.h"
#include "clsFicTemporal.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJ05_GESCS {

namespace {

namespace T = Plataforma::Texto;

using ZJ05_GESPRE::B_Ventanas::MostrarInformacion;

// A number field: decimal digits alone, blanks around them; -1 for anything else.
qint64 lngNumero(const QByteArray& bytCampo) {
    // A field comes padded, so "120       " gives 120, while an empty field, a sign or a blank
    // between digits gives -1. At most 18 digits are taken, because any such number fits in a
    // qint64 and the sum below cannot overflow.
    const QByteArray b = bytCampo.trimmed();
    if (b.isEmpty() || b.size() > 18) return -1;
    qint64 n = 0;
    for (char c : b) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// An empty path is ignored, so callers can pass the name of a temporary file that was never
// created. The result of unlink is not looked at: a file that is already gone is no failure here.
void BorrarFichero(const QString& strRuta) {
    if (!strRuta.isEmpty()) ::unlink(QFile::encodeName(strRuta).constData());
}

} // namespace

// Trims the text, cuts it to the width and fills it with blanks on the right: "PAZ83W05.MDB" in a
// field of 15 gives its 12 bytes and three blanks. The reader relies on fixed offsets, so no field
// may come out longer or shorter.
QByteArray clsGestorCopiaSeguridad::bytAjustarCampo(const QString& strTexto, int32_t lngAncho) {
    // One byte a character in the ANSI code page: fitted as bytes, so every field keeps its width.
    QByteArray b = Plataforma::bytAAnsi(T::Trim(strTexto));
    if (b.size() > lngAncho) b.truncate(lngAncho);
    return b + QByteArray(lngAncho - b.size(), ' ');
}

// The order of the calls matters: booCrearFichero writes the entry lines in this order and
// booRecomponerFicheros takes the bodies in the order of the lines, so the bodies must be joined
// in the same order.
bool clsGestorCopiaSeguridad::booRellenarCabeceras(const QString& strSubRuta, const QString& strNombre,
                                                   qint64 lngTamComp, qint64 lngTamOrig) {
    m_colCabeceras.push_back({strSubRuta, strNombre, lngTamComp, lngTamOrig});
    return true;
}

// Common path of the two appends below, which differ only in the step that can be made to fail and
// in the title of the message. A provoked failure leaves by the same way as a real one: one
// message, then false.
bool clsGestorCopiaSeguridad::booAñadirAFichero(const QString& strDestino, const QString& strOrigen,
                                                const QString& strPaso, const QString& strTitulo) {
    QString strError;
    if (booFalla(fnFallo, strPaso)) {
        strError = strFalloProvocado(strPaso);
    } else if (BFG_FIC::booAñadirFichero(strDestino, strOrigen, false, strError)) {
        return true;
    }
    MostrarInformacion(strError, strTitulo);
    return false;
}

bool clsGestorCopiaSeguridad::booAgregarFicheroBinario(const QString& strDestino, const QString& strOrigen) {
    return booAñadirAFichero(strDestino, strOrigen, PasosCopia::AGREGAR,
                             QStringLiteral("Agregar fichero binario"));
}

bool clsGestorCopiaSeguridad::booConcatenarFicheros(const QString& strDestino, const QString& strOrigen) {
    return booAñadirAFichero(strDestino, strOrigen, PasosCopia::CONCATENAR,
                             QStringLiteral("Concatenar Ficheros"));
}

// Builds the whole header in memory, writes it over whatever strDestino held and then appends
// strCuerpos, which already holds the compressed bodies back to back.
bool clsGestorCopiaSeguridad::booCrearFichero(const QString& strCuerpos, const QString& strDestino) {
    const QString strTitulo = QStringLiteral("Crear fichero");
    if (T::Trim(strDestino).isEmpty()) return false;
    const QDateTime ahora = fnAhora ? fnAhora() : QDateTime::currentDateTime();
    // 10 + 40 + 12 + 10 + 40 + 6 and the line end make the 120 bytes of lngLONGITUD_LINEA1. The
    // count comes from m_colFicheros but the lines from m_colCabeceras: both must hold the same
    // number of elements, or booRecuperarCabeceras will refuse the file.
    QByteArray bytCabecera = QByteArray(10, ' ') + bytAjustarCampo(strClave, 40) +
                             bytAjustarCampo(ahora.date().toString(QStringLiteral("dd/MM/yyyy")), 12) +
                             bytAjustarCampo(ahora.time().toString(QStringLiteral("HH:mm:ss")), 10) +
                             bytAjustarCampo(QStringLiteral("Comentario"), 40) +
                             bytAjustarCampo(QString::number(m_colFicheros.size()), 6) + "\r\n";
    // 30 + 15 + 9 + 9 and the line end make the 65 bytes of lngLONGITUD_ENTRADA. With one entry
    // the whole header is 185 bytes, the figure that then goes into its first field.
    for (const Cabecera& c : m_colCabeceras)
        bytCabecera += bytAjustarCampo(c.strSubRutina, 30) + bytAjustarCampo(c.strNombre, 15) +
                       bytAjustarCampo(QString::number(c.lngTamComp), 9) +
                       bytAjustarCampo(QString::number(c.lngTamOrig), 9) + "\r\n";
    // The length of the whole header goes over the ten blanks it began with.
    bytCabecera.replace(0, 10, bytAjustarCampo(QString::number(bytCabecera.size()), 10));

    QString strError;
    QFile f(strDestino);
    if (booFalla(fnFallo, PasosCopia::CABECERA)) {
        strError = strFalloProvocado(PasosCopia::CABECERA);
    } else if (QFileInfo(strDestino).isDir() ||
               !f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        strError = DLLExt::strDescripcionErrorEscritura(strDestino);
    } else if (!Plataforma::booEscribirTodo(f, bytCabecera)) {
        strError = DLLExt::strDescripcionError(f);
    } else {
        // Closed before the bodies are appended, as booConcatenarFicheros works on the file by its
        // name and not through this object.
        f.close();
        return booConcatenarFicheros(strDestino, strCuerpos);
    }
    MostrarInformacion(strError, strTitulo);
    return false;
}

// Both members are emptied first and filled only once every check has passed, so after a refusal
// no entry of this or of an earlier file is left for booRecomponerFicheros to use.
bool clsGestorCopiaSeguridad::booRecuperarCabeceras(const QString& strFichero) {
    m_colCabeceras.clear();
    m_lngLongitudCabecera = 0;
    QFile f(strFichero);
    if (QFileInfo(strFichero).isDir() || !f.open(QIODevice::ReadOnly)) {
        MostrarCopiaNoValida(strFichero);
        return false;
    }
    const qint64 lngTamaño = f.size();
    const QByteArray bytLinea1 = f.read(lngLONGITUD_LINEA1);
    if (bytLinea1.size() != lngLONGITUD_LINEA1 || !bytLinea1.endsWith("\r\n")) {
        MostrarCopiaNoValida(strFichero);
        return false;
    }
    // Compared before the lengths, so that a backup with another identification gets its own
    // message. The field is trimmed and strClave is not, and the field holds 40 bytes: a strClave
    // with blanks around it or longer than that would not match its own backup.
    const QString strIdentificacion = T::Trim(Plataforma::strDesdeAnsi(bytLinea1.mid(10, 40)));
    if (strIdentificacion.compare(strClave, Qt::CaseInsensitive) != 0) {
        MostrarInformacion(booEspañol()
                               ? QString::fromUtf8("La clave no coincide con la de ésta copia de seguridad (%1)")
                                     .arg(strClave)
                               : QStringLiteral("Gakoa ez dator bat segurtasun-kopia honetakoarekin (%1)")
                                     .arg(strClave),
                           strTituloRestaurar());
        return false;
    }
    // The header must be exactly as long as its count of entries says, and the bodies exactly as
    // long as the entries say, to the end of the file.
    const qint64 lngEntradas = lngNumero(bytLinea1.mid(112, 6));
    // An unreadable length is -1 and fails the comparison below, whose other side is at least 120.
    // The count has six digits at most, so the product stays small; two entries, for example, ask
    // for 120 + 2 * 65 = 250. Holding the length to the file's size also bounds the loop before it
    // starts.
    const qint64 lngLongitud = lngNumero(bytLinea1.left(10));
    if (lngEntradas < 0 || lngLongitud != lngLONGITUD_LINEA1 + lngLONGITUD_ENTRADA * lngEntradas ||
        lngLongitud > lngTamaño) {
        MostrarCopiaNoValida(strFichero);
        return false;
    }
    // Up to 999,999 entries of nine-digit sizes add up to less than 10^15, far within 64 bits.
    qint64 lngCuerpos = 0;
    std::vector<Cabecera> cabeceras;
    for (qint64 i = 0; i < lngEntradas; ++i) {
        const QByteArray bytLinea = f.read(lngLONGITUD_ENTRADA);
        if (bytLinea.size() != lngLONGITUD_ENTRADA || !bytLinea.endsWith("\r\n")) {
            MostrarCopiaNoValida(strFichero);
            return false;
        }
        Cabecera c;
        // The offsets mirror the widths booCrearFichero writes: sub-folder at 0, name at 30,
        // compressed size at 45, size at 54, line end at 63.
        c.strSubRutina = T::Trim(Plataforma::strDesdeAnsi(bytLinea.mid(0, 30)));
        c.strNombre = T::Trim(Plataforma::strDesdeAnsi(bytLinea.mid(30, 15)));
        c.lngTamComp = lngNumero(bytLinea.mid(45, 9));
        c.lngTamOrig = lngNumero(bytLinea.mid(54, 9));
        if (c.lngTamComp < 0 || c.lngTamOrig < 0) {
            MostrarCopiaNoValida(strFichero);
            return false;
        }
        lngCuerpos += c.lngTamComp;
        cabeceras.push_back(std::move(c));
    }
    // Neither missing nor extra bytes are accepted: a header of 185 and one body of 1,000 need a
    // file of exactly 1,185 bytes.
    if (lngLongitud + lngCuerpos != lngTamaño) {
        MostrarCopiaNoValida(strFichero);
        return false;
    }
    m_colCabeceras = std::move(cabeceras);
    m_lngLongitudCabecera = lngLongitud;
    return true;
}

// Works on the entries and the header length left by booRecuperarCabeceras, which must have read
// this same file just before. False is a failure; true with booCancelado set means the content was
// refused; true without it means every entry went through, and in a restore strUltimo is then the
// path of the last file unpacked.
bool clsGestorCopiaSeguridad::booRecomponerFicheros(const QString& strFichero, bool booSoloComprobar,
                                                    bool& booCancelado, const QString& strCarpeta,
                                                    QString& strUltimo) {
    const QString strTitulo = QStringLiteral("Recomponer ficheros");
    booCancelado = false;
    strUltimo.clear();
    QFile copia(strFichero);
    // The only seek: from here each body is read where the previous one ended, so every entry has
    // to consume exactly its lngTamComp bytes.
    if (!copia.open(QIODevice::ReadOnly) || !copia.seek(m_lngLongitudCabecera)) {
        MostrarInformacion(DLLExt::strDescripcionErrorLectura(strFichero), strTitulo);
        return false;
    }
    for (const Cabecera& c : m_colCabeceras) {
        // The body, alone in a file of its own: in the system's temporary folder for the check of
        // a new backup, in the unpacking folder for a restore.
        QString strCuerpo;
        QString strError;
        bool booBien =
            booSoloComprobar
                ? !(strCuerpo = clsFicTemporal().strCrear()).isEmpty()
                : Plataforma::booCrearFicheroTemporal(strCarpeta, QStringLiteral("QVS"), strCuerpo);
        if (!booBien)
            strError = DLLExt::strDescripcionErrorEscritura(strCarpeta + QStringLiteral("/QVS.tmp"));
        if (booBien && booFalla(fnFallo, PasosCopia::TROCEAR)) {
            strError = strFalloProvocado(PasosCopia::TROCEAR);
            booBien = false;
        }
        if (booBien) {
            QFile cuerpo(strCuerpo);
            booBien = cuerpo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
            // Copied in blocks, never reading past this body into the next. An empty read before
            // the end, by error or by a file cut short meanwhile, ends the loop as a failure
            // instead of repeating for ever.
            for (qint64 lngQuedan = c.lngTamComp; booBien && lngQuedan > 0;) {
                const QByteArray b = copia.read(std::min(lngQuedan, DLLExt::lngTAM_BLOQUE_COPIA));
                booBien = !b.isEmpty() && Plataforma::booEscribirTodo(cuerpo, b);
                lngQuedan -= b.size();
            }
            booBien = booBien && cuerpo.size() == c.lngTamComp;
            if (!booBien)
                strError = cuerpo.error() != QFileDevice::NoError ? DLLExt::strDescripcionError(cuerpo)
                                                                  : DLLExt::strDescripcionError(copia);
        }
        if (!booBien) {
            MostrarInformacion(strError, strTitulo);
            BorrarFichero(strCuerpo);
            return false;
        }

        if (booSoloComprobar) {
            // A difference from the source comes back only as false; booComprobarArchivo shows no
            // message of its own.
            booBien = booComprobarArchivo(strCuerpo, strRutaEnTrabajo(c.strSubRutina, c.strNombre));
        } else {
            QString strDescomprimido;
            // A refusal is not a failure: booBien stays true and booCancelado tells the caller,
            // while Fallo returns false with booCancelado unset.
            switch (AceptarContenido(strFichero, strCuerpo, c, strCarpeta, strDescomprimido)) {
            case Aceptacion::Aceptado:
                strUltimo = strDescomprimido;
                break;
            case Aceptacion::Rechazado:
                booCancelado = true;
                break;
            case Aceptacion::Fallo:
                booBien = false;
                break;
            }
        }
        // Deleted before the outcome is looked at, so that no way out leaves the extracted body
        // behind.
        BorrarFichero(strCuerpo);
        if (!booBien || booCancelado) return booBien;
    }
    return true;
}

// Expands the body into another temporary file and compares that with the working file it came
// from. The steps are chained, so the first one that fails skips the rest, and the expanded file
// is deleted in either case.
bool clsGestorCopiaSeguridad::booComprobarArchivo(const QString& strComprimido, const QString& strFuente) {
    const QString strExpandido = clsFicTemporal().strCrear();
    bool booBien = !strExpandido.isEmpty() && !booFalla(fnFallo, PasosCopia::COMPROBAR) &&
                   clsCompresorPkware().bPKWExtract(strComprimido, strExpandido) &&
                   BFG_FIC::booCompararFicheros(strExpandido, strFuente);
    BorrarFichero(strExpandido);
    return booBien;
}

// The entries are read again from the written file, not taken from those gathered while writing,
// so the header is put to the test along with the bodies. The work folder passed below serves only
// the text of an error message, as the check puts its files in the temporary folder.
bool clsGestorCopiaSeguridad::booComprobarCopiaSeguridad(const QString& strFichero) {
    m_colCabeceras.clear();
    if (!booRecuperarCabeceras(strFichero)) return false;
    bool booCancelado = false;
    QString strUltimo;
    return booRecomponerFicheros(strFichero, true, booCancelado, strCarpetaTrabajo, strUltimo);
}

// Into a new file of that name, created here and now (nothing already there is ever written
// through), at most the size the header gives, and exactly that size.
bool clsGestorCopiaSeguridad::booDescomprimirFichero(const QString& strDestino, const QString& strComprimido,
                                                     qint64 lngTamOrig) {
    bool booBien = !booFalla(fnFallo, PasosCopia::DESCOMPRIMIR);
    // O_EXCL makes the call fail if the name exists, even as a link, and the mode 0600 leaves the
    // unpacked data to the current user alone.
    const int fd = booBien ? ::open(QFile::encodeName(strDestino).constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                           : -1;
    if (fd >= 0) {
        QFile destino;
        QFile origen(strComprimido);
        // With AutoCloseHandle the QFile takes over the descriptor and closes it. The flush comes
        // before the size is compared, so that a failure to write the last buffered bytes counts
        // as a failure.
        booBien = destino.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
                  origen.open(QIODevice::ReadOnly) &&
                  clsCompresorPkware().bPKWExtract(origen, destino, lngTamOrig) && destino.flush() &&
                  destino.size() == lngTamOrig;
        destino.close();
        // Only reached when this call created the file; if the open failed, whatever holds that
        // name is left alone.
        if (!booBien) BorrarFichero(strDestino);
    } else {
        booBien = false;
    }
    if (booBien) return true;
    MostrarInformacion(booEspañol() ? QStringLiteral("No se ha podido descomprimir el fichero")
                                    : QStringLiteral("Fitxategia ezin izan da deskonprimatu"),
                       QStringLiteral("QVS"));
    return false;
}

} // namespace ZJ05_GESCS
