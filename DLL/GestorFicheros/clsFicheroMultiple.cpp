/*
 * Keeps several files inside one container file, each behind its own index line, and gets them out
 * again. Opening walks the container from index line to index line and builds a list in memory
 * with the name, description, size and data position of each entry. The accessors and the
 * extraction work from that list and do not parse the index again. Adding appends an index line
 * and the data at the end, then rebuilds the list from disk. A container must therefore be opened
 * or created before anything is added or extracted.
 */
#include "clsFicheroMultiple.h"

#include "BFG_FIC.h"
#include "B_FICHEROS_ESPECIALES.h"
#include "B_GENERALES.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "FicheroEntero.h"
#include "Texto.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// The blocks only set the size of the copy buffer. Nothing of them reaches the container's layout,
// so they can change without making older containers unreadable.
constexpr qint64 kBloqueAgregar = 5000;
constexpr qint64 kBloqueExtraer = 10000;
// The line length and its blank.
constexpr qint64 kCabeceraLinea = 10;
// The shortest container that can hold an entry.
constexpr qint64 kMinimoContenedor = 13;

// Keys of the values kept for each entry: booCargar stores under them and the accessors read by
// them. They exist in memory alone; the container holds the values without names, in a fixed
// order.
const QString strNOMBRE = QStringLiteral("NOMBRE");
const QString strDESCRIPCION = QStringLiteral("DESCRIPCION");
const QString strTAMANO = QStringLiteral("TAMAÑO");
const QString strPOSICION = QStringLiteral("POSICION");

QString strEntreComillas(const QString& s) {
    return QStringLiteral("'") + s + u'\'';
}

// Reads exactly n bytes; false when the file ends before or cannot be read.
bool booLeerExacto(QFile& f, char* pDestino, qint64 n) {
    qint64 lngLeidos = 0;
    // A read may hand back fewer bytes than asked for, so the loop goes on from where the last one
    // stopped. A result of 0 (end of file) or -1 (error) ends it as a failure.
    while (lngLeidos < n) {
        const qint64 r = f.read(pDestino + lngLeidos, n - lngLeidos);
        if (r <= 0) return false;
        lngLeidos += r;
    }
    return true;
}

// Copies n bytes from the current position of one file to the other in blocks, each written
// whole or failed.
template <typename Escribir>
bool booCopiar(QFile& origen, Escribir&& fnEscribir, qint64 n, qint64 lngBloque) {
    // The buffer is no larger than the data needs: 12 bytes get a 12-byte buffer, while 12000
    // bytes with a block of 5000 are copied as 5000, 5000 and 2000. With n = 0 the loop is skipped
    // and the copy counts as done, which is how an empty file can be stored and extracted.
    std::vector<char> buffer(size_t(std::min(lngBloque, std::max<qint64>(n, 1))));
    qint64 lngQuedan = n;
    while (lngQuedan > 0) {
        const qint64 lngTrozo = std::min(lngQuedan, lngBloque);
        if (!booLeerExacto(origen, buffer.data(), lngTrozo)) return false;
        if (!fnEscribir(QByteArrayView(buffer.data(), lngTrozo))) return false;
        lngQuedan -= lngTrozo;
    }
    return true;
}

// QFile fails to open in the same way for a missing file and for one that may not be read; asking
// exists() afterwards picks the right message.
QString strNoSeAbre(const QString& strRuta, const QFile& f) {
    return (f.exists() ? ErrorEjecucion::strFICHERO_NO_LEIDO : ErrorEjecucion::strFICHERO_NO_ENCONTRADO) +
           u' ' + strEntreComillas(strRuta);
}

} // namespace

// Used on both ways: on the name of a file being added and on the names found in a container
// before they are extracted.
bool clsFicheroMultiple::booNombreAdmitido(const QString& p_strNombre) {
    const QString s = T::Trim(p_strNombre);
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "..". A single dot is
    // refused because it names the folder itself.
    if (s.isEmpty() || s == u"." || s.contains(QStringLiteral(".."))) return false;
    // A drive prefix needs no slash to lead elsewhere: "C:a.txt" is a file in the current folder
    // of drive C, and the character test below would let it through.
    if (s.size() >= 2 && s.at(1) == u':' && s.at(0).isLetter()) return false;
    for (const QChar c : s)
        if (c == u'/' || c == u'\\' || c == u'{' || c == u'}' || c == u',' || c.unicode() < 0x20 ||
            c.unicode() == 0x7F)
            return false;
    // The index is ANSI text, so a character outside the code page could not be read back as it
    // was written.
    return Plataforma::booRepresentableAnsi(s);
}

// The entry returned belongs to m_colEntradas: the pointer must not be kept across a load or
// Cerrar, which replace that collection. It is null when there is no such entry, and the accessors
// turn that into an empty text or 0.
const Coleccion* clsFicheroMultiple::pEntrada(int32_t p_lngFichero) const {
    const Variante* p = m_colEntradas.pItem(p_lngFichero);
    return p != nullptr ? p->colValor().get() : nullptr;
}

QString clsFicheroMultiple::strItemNombre(int32_t p_lngFichero) const {
    const Coleccion* e = pEntrada(p_lngFichero);
    return e != nullptr ? e->Item(strNOMBRE).strValor() : QString();
}
QString clsFicheroMultiple::strItemDescripcion(int32_t p_lngFichero) const {
    const Coleccion* e = pEntrada(p_lngFichero);
    return e != nullptr ? e->Item(strDESCRIPCION).strValor() : QString();
}
int32_t clsFicheroMultiple::lngItemTamaño(int32_t p_lngFichero) const {
    const Coleccion* e = pEntrada(p_lngFichero);
    return e != nullptr ? e->Item(strTAMANO).lngValor() : 0;
}
int32_t clsFicheroMultiple::lngItemPosicion(int32_t p_lngFichero) const {
    const Coleccion* e = pEntrada(p_lngFichero);
    return e != nullptr ? e->Item(strPOSICION).lngValor() : 0;
}

void clsFicheroMultiple::Cerrar() {
    m_strNombre.clear();
    m_colEntradas = Coleccion();
}

bool clsFicheroMultiple::booAbrir(const QString& p_strFichero) {
    Cerrar();
    // booCargar takes the path from m_strNombre, so it has to be set first. If the load fails, the
    // second Cerrar removes it again.
    m_strNombre = p_strFichero;
    if (booCargar()) return true;
    Cerrar();
    return false;
}

bool clsFicheroMultiple::booCrear(const QString& p_strFichero) {
    QFile f(Plataforma::strRutaNativa(T::Trim(p_strFichero)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MostrarInformacion(QStringLiteral("Crear"), QStringLiteral("No se puede crear el archivo ") +
                                                        strEntreComillas(p_strFichero) + u'.');
        return false;
    }
    // The file is closed before booAbrir opens it for reading. Its length of zero is a valid
    // container, so the load succeeds with an empty list.
    f.close();
    return booAbrir(p_strFichero);
}

bool clsFicheroMultiple::booCargar() {
    const QString strTitulo = QStringLiteral("Cargar");
    m_colEntradas = Coleccion();
    QFile f(Plataforma::strRutaNativa(T::Trim(m_strNombre)));
    if (!f.open(QIODevice::ReadOnly)) {
        MostrarInformacion(strTitulo, strNoSeAbre(m_strNombre, f));
        return false;
    }
    const qint64 L = f.size();
    if (L == 0) return true;
    if (L < kMinimoContenedor) return false;
    // Damage found during the walk ends here. The entries read so far are dropped, so a damaged
    // container does not show a partial list as if it were whole.
    auto danado = [&](qint64 lngPosicion) {
        MostrarInformacion(strTitulo, QStringLiteral("El archivo %1 no es un archivo múltiple válido o está "
                                                     "dañado (índice en la posición %2).")
                                          .arg(strEntreComillas(m_strNombre))
                                          .arg(lngPosicion));
        m_colEntradas = Coleccion();
        return false;
    };
    // Positions count from 1 and seek counts from 0, hence lngPosicion - 1. With the line
    // "000000026 {12345},{a.txt},{Prueba}" at position 1, the record starts at 11, the data at 1 +
    // 10 + 26 = 37 and the next index line at 37 + 12345 = 12382. In a container of 12381 bytes
    // that is past the end, and the walk is complete.
    qint64 lngPosicion = 1;
    while (lngPosicion <= L) {
        QByteArray bytCabecera(kCabeceraLinea, '\0');
        if (!f.seek(lngPosicion - 1) || !booLeerExacto(f, bytCabecera.data(), kCabeceraLinea))
            return danado(lngPosicion);
        int32_t lngLinea = 0;
        // The line holds the record and its CR LF.
        if (!T::booValLong(Plataforma::strDesdeAnsi(bytCabecera), lngLinea) || lngLinea < 2 ||
            lngLinea > L - (lngPosicion - 1) - kCabeceraLinea)
            return danado(lngPosicion);
        // The length comes from the file itself. It has been compared with the bytes left after
        // the header, so a damaged number cannot ask for a buffer larger than the container.
        QByteArray bytRegistro(lngLinea, '\0');
        if (!booLeerExacto(f, bytRegistro.data(), lngLinea)) return danado(lngPosicion);
        const qint64 lngDatos = lngPosicion + kCabeceraLinea + lngLinea;
        Coleccion colValores;
        booDescomponerRegistroEspecial(Plataforma::strDesdeAnsi(bytRegistro), colValores);
        int32_t lngTamano = 0;
        // lngDatos - 1 bytes lie before the data, so adding the size gives the byte where the
        // entry ends: 36 + 12345 = 12381 in the example above, which must not exceed L. The data
        // position must also fit the 32-bit value stored in the list.
        if (colValores.Count() < 3 || !T::booValLong(colValores.Item(1).strValor(), lngTamano) ||
            lngTamano < 0 || lngDatos - 1 + lngTamano > L || lngDatos > INT32_MAX)
            return danado(lngPosicion);
        auto entrada = Coleccion::Nueva();
        entrada->booAgregar(colValores.Item(2), strNOMBRE);
        entrada->booAgregar(colValores.Item(3), strDESCRIPCION);
        entrada->booAgregar(Variante(lngTamano), strTAMANO);
        entrada->booAgregar(Variante(int32_t(lngDatos)), strPOSICION);
        m_colEntradas.booAgregar(Variante(entrada));
        // The line length is at least 2 and the size is not negative, so each turn moves on by 12
        // bytes or more and the walk is sure to end.
        lngPosicion = lngDatos + lngTamano;
    }
    return true;
}

bool clsFicheroMultiple::booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion) {
    const QString strTitulo = QStringLiteral("Agregar Archivo: '") + p_strFichero + QStringLiteral("'.");
    const QString strRuta = T::Trim(p_strFichero);
    const QString strNombreFichero = BFG_FIC::strExtraerNombreFichero(strRuta);
    const QString strDescripcion = T::Trim(p_strDescripcion);
    if (m_strNombre.isEmpty()) {
        MostrarInformacion(strTitulo, QStringLiteral("No hay ningún archivo múltiple abierto."));
        return false;
    }
    // The index has no escapes: a brace or comma in a name or description would break it.
    if (!booNombreAdmitido(strNombreFichero)) {
        MostrarInformacion(strTitulo,
                           QStringLiteral("El nombre %1 no se puede guardar en un archivo múltiple: no "
                                          "puede estar vacío ni contener carpetas, '..', '{', '}', ',' "
                                          "ni caracteres de control.")
                               .arg(strEntreComillas(strNombreFichero)));
        return false;
    }
    if (strDescripcion.contains(u'{') || strDescripcion.contains(u'}') || strDescripcion.contains(u',') ||
        strDescripcion.contains(u'\r') || strDescripcion.contains(u'\n') ||
        !Plataforma::booRepresentableAnsi(strDescripcion)) {
        MostrarInformacion(strTitulo,
                           QStringLiteral("La descripción %1 no se puede guardar en un archivo múltiple: "
                                          "no puede contener '{', '}', ',', saltos de línea ni "
                                          "caracteres que el archivo no admite.")
                               .arg(strEntreComillas(strDescripcion)));
        return false;
    }

    QFile origen(Plataforma::strRutaNativa(strRuta));
    if (!QFileInfo(origen.fileName()).isFile() || !origen.open(QIODevice::ReadOnly)) {
        MostrarInformacion(strTitulo, strNoSeAbre(strRuta, origen));
        return false;
    }
    // This size goes into the index line before the data is copied. Exactly that many bytes are
    // taken from the source, so a source that shrinks meanwhile makes the copy fail instead of
    // leaving a wrong index.
    const qint64 lngTamano = origen.size();
    QFile contenedor(Plataforma::strRutaNativa(T::Trim(m_strNombre)));
    // Unbuffered: a write that fails fails at once, and cutting back needs no flush first.
    // ExistingOnly: a container deleted since it was opened is not made anew with one file in it.
    if (!contenedor.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
        MostrarInformacion(strTitulo, strNoSeAbre(m_strNombre, contenedor));
        return false;
    }
    const qint64 L = contenedor.size();

    Coleccion colValores;
    colValores.booAgregar(Variante(QString::number(lngTamano)));
    colValores.booAgregar(Variante(strNombreFichero));
    colValores.booAgregar(Variante(strDescripcion));
    const QString strRegistro = strComponerRegistroEspecial(colValores);
    // The length is counted in characters but read back as bytes. Both agree because name and
    // description were checked to fit the ANSI code page. The record {12345},{a.txt},{Prueba} has
    // 24 characters, plus 2 for CR LF, which gives 000000026.
    const QByteArray bytLinea = Plataforma::bytAAnsi(T::CerosIzquierda(T::Len(strRegistro) + 2, 9) + u' ' +
                                                     strRegistro + QStringLiteral("\r\n"));
    // Sizes and positions are 32-bit numbers in the index and its readers.
    if (lngTamano > INT32_MAX || L + bytLinea.size() + lngTamano > INT32_MAX) {
        MostrarInformacion(strTitulo, ErrorEjecucion::strDESBORDAMIENTO +
                                          QStringLiteral(": el archivo múltiple no puede pasar de 2 GB."));
        return false;
    }

    auto fnEscribir = [&](QByteArrayView b) { return Plataforma::booEscribirTodo(contenedor, b); };
    // L is the end of the old content, so the index line starts there and the data follows it
    // directly. The first step that fails stops the rest, and the final size is compared with the
    // sum of the parts.
    const bool booCopiado = contenedor.seek(L) && fnEscribir(bytLinea) &&
                            booCopiar(origen, fnEscribir, lngTamano, kBloqueAgregar) &&
                            contenedor.size() == L + bytLinea.size() + lngTamano;
    if (!booCopiado) {
        // Cut back to what it was: the container never announces data it does not hold.
        contenedor.resize(L);
        contenedor.close();
        MostrarInformacion(strTitulo, ErrorEjecucion::strFICHERO_NO_LEIDO + u' ' +
                                          strEntreComillas(origen.error() != QFileDevice::NoError ||
                                                                   contenedor.error() == QFileDevice::NoError
                                                               ? strRuta
                                                               : m_strNombre));
        return false;
    }
    contenedor.close();
    origen.close();
    // The list is rebuilt from disk, so the new entry's position comes from the same walk as the
    // others.
    return booCargar();
}

bool clsFicheroMultiple::booExtraerFichero(int32_t& p_lngFichero, QString& p_strNuevaRuta,
                                           QString& p_strNuevoNombre) {
    const QString strTitulo;
    std::vector<int32_t> vecEntradas;
    if (p_lngFichero != 0) {
        if (pEntrada(p_lngFichero) == nullptr) {
            MostrarInformacion(strTitulo,
                               QStringLiteral("El archivo múltiple %1 no tiene el archivo número %2.")
                                   .arg(strEntreComillas(m_strNombre))
                                   .arg(p_lngFichero));
            return false;
        }
        vecEntradas.push_back(p_lngFichero);
    } else {
        for (int32_t i = 1; i <= lngItemNumero(); ++i)
            vecEntradas.push_back(i);
    }
    p_strNuevaRuta = T::Trim(p_strNuevaRuta);
    if (p_strNuevaRuta.isEmpty()) p_strNuevaRuta = BFG_FIC::strExtraerRuta(m_strNombre);
    // A new name is taken for a single entry only: given to all of them, each file would replace
    // the one before.
    const bool booNuevoNombre = p_lngFichero > 0 && !T::Trim(p_strNuevoNombre).isEmpty();

    // Names come from the container: every one is checked before anything is written, so that
    // no file lands outside the folder.
    for (int32_t i : vecEntradas) {
        if (booNuevoNombre) break;
        if (!booNombreAdmitido(strItemNombre(i))) {
            MostrarInformacion(strTitulo,
                               QStringLiteral("El archivo múltiple %1 contiene un nombre de archivo no "
                                              "válido: %2. No se ha extraído ningún archivo.")
                                   .arg(strEntreComillas(m_strNombre), strEntreComillas(strItemNombre(i))));
            return false;
        }
    }

    const QString strContenedor =
        QFileInfo(Plataforma::strRutaNativa(T::Trim(m_strNombre))).canonicalFilePath();
    // Entries are extracted one after the other. A failure ends the loop, and the files finished
    // before it stay in the folder.
    for (int32_t i : vecEntradas) {
        const QString strDestino =
            BFG_FIC::strComponerRuta(p_strNuevaRuta, booNuevoNombre ? p_strNuevoNombre : strItemNombre(i));
        // Written over the container itself, the rest of it would be lost.
        if (!strContenedor.isEmpty() && QFileInfo(strDestino).canonicalFilePath() == strContenedor) {
            MostrarInformacion(strTitulo, QStringLiteral("No se puede extraer el archivo %1 sobre el propio "
                                                         "archivo múltiple.")
                                              .arg(strEntreComillas(strDestino)));
            return false;
        }
        QFile contenedor(Plataforma::strRutaNativa(T::Trim(m_strNombre)));
        if (!contenedor.open(QIODevice::ReadOnly)) {
            MostrarInformacion(strTitulo, strNoSeAbre(m_strNombre, contenedor));
            return false;
        }
        // Whole or not at all: the file takes its name once the disk holds every byte of it. A new
        // one is the user's alone; one it replaces keeps its mode.
        Plataforma::FicheroEntero destino(strDestino);
        if (!destino.booAbrir(Plataforma::PermisosAlReemplazar(strDestino))) {
            MostrarInformacion(strTitulo, QStringLiteral("No se puede crear el archivo ") +
                                              strEntreComillas(strDestino) + u'.');
            return false;
        }
        // booCopiar returns the same false for a failed read and a failed write. This flag tells
        // them apart: if it is still true after a failure, the container could not be read,
        // otherwise the destination could not be written.
        bool booEscrito = true;
        const bool booBien =
            contenedor.seek(qint64(lngItemPosicion(i)) - 1) &&
            booCopiar(
                contenedor,
                [&](QByteArrayView b) { return booEscrito = destino.booEscribir(b.data(), b.size()); },
                lngItemTamaño(i), kBloqueExtraer);
        if (!booBien && booEscrito) {
            destino.Cancelar();
            MostrarInformacion(strTitulo,
                               ErrorEjecucion::strFICHERO_NO_LEIDO + u' ' + strEntreComillas(m_strNombre));
            return false;
        }
        // booTerminar is called only after a complete copy; it is the step that gives the file its
        // name, so its failure counts as a write failure.
        if (!booBien || !destino.booTerminar()) {
            MostrarInformacion(strTitulo, QStringLiteral("No se puede escribir el archivo ") +
                                              strEntreComillas(strDestino) + u'.');
            return false;
        }
    }
    return true;
}

} // namespace ZJ05_VOZIDO
