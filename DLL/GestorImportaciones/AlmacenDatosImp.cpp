/*
 * Keeps a sequence of records in a temporary file and gives them back in the same order, each
 * linked to its parent. booAgregar turns a record into bytes, gathers them in m_bytBufer and sends
 * them out in blocks; Lector::booSiguiente flushes the rest at its first read and goes on through
 * a file handle of its own. The file is a run of entries: a 4-byte length, a kind byte and a body.
 * Key lists are numbered by their order in the file, so the writer's and the reader's m_formas
 * must grow in step. Storing has to be finished before reading starts, since the reader flushes
 * once.
 */
#include "AlmacenDatosImp.h"

#include "FicherosDLLExt.h"

#include <QDir>

#include <cstring>

namespace ZJ05_GESIMPORTACION {

using Plataforma::Coleccion;
using Plataforma::TipoVariante;
using Plataforma::Variante;

namespace {

// Written out once this much has gathered.
constexpr qsizetype lngBLOQUE = 1 << 20;

// What each record of the file is.
constexpr char chFORMA = 'F'; // a key list
constexpr char chDATO = 'D';  // a stored record

// Items of a collection by kind; a text says whether it is written in one byte a character.
enum : uint8_t {
    // These values go into the file as one byte, so a new kind needs a case both in
    // booEscribirColeccion and in booLeerValor, which refuses a byte it does not know.
    tVacio,
    tNulo,
    tEntero,
    tLong,
    tDoble,
    tMoneda,
    tFecha,
    tTexto16,
    tTexto8,
    tBooleano,
    tColeccion,
};

// Appends the raw bytes of v in the machine's own byte order. T has to be a plain number, and
// callers spell it out so that the width written is the width booLeer takes back.
template <class T> void Poner(QByteArray& b, T v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// One byte a character when every character fits in one (the data files' texts do), else two.
void PonerTexto(QByteArray& b, QStringView s) {
    // Layout: kind byte, 4-byte length in characters, then the characters. "AB" takes 1 + 4 + 2 =
    // 7 bytes; two characters of which one is above 0xFF take 1 + 4 + 4 = 9.
    const qsizetype n = s.size();
    const qsizetype lngInicio = b.size();
    const auto lngLargo = static_cast<uint32_t>(n);
    b.resize(lngInicio + 5 + n);
    char* p = b.data() + lngInicio;
    p[0] = char(tTexto8);
    std::memcpy(p + 1, &lngLargo, sizeof lngLargo);
    const char16_t* u = s.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        // The first wide character gives up the one-byte form and writes the whole text again from
        // its start. The length already stored stays right because it counts characters, not
        // bytes; p is fetched again because the resize may have moved the buffer.
        if (u[i] > 0xFF) {
            b.resize(lngInicio + 5 + 2 * n);
            p = b.data() + lngInicio;
            p[0] = char(tTexto16);
            std::memcpy(p + 5, u, size_t(2 * n));
            return;
        }
        p[5 + i] = char(u[i]);
    }
}

// Reads what the writer above wrote; every read is checked against the record's end.
class Lectura {
public:
    Lectura(const char* p, qsizetype n) : m_p(p), m_fin(p + n) {}
    template <class T> bool booLeer(T& v) {
        // Compares with the bytes left instead of advancing first, so a short entry leaves the
        // position where it was. The copy goes through memcpy because the values lie at unaligned
        // places.
        if (m_fin - m_p < qsizetype(sizeof v)) return false;
        std::memcpy(&v, m_p, sizeof v);
        m_p += sizeof v;
        return true;
    }
    // For a caller that has already taken the kind byte, as booLeerValor has. The length is in
    // characters, so the two-byte form needs twice as many bytes; the product is made in
    // qsizetype, wider than the 32-bit count on 64-bit systems.
    bool booTexto(uint8_t tipo, QString& s) {
        uint32_t n = 0;
        if (!booLeer(n)) return false;
        const qsizetype lngBytes = tipo == tTexto8 ? qsizetype(n) : qsizetype(n) * 2;
        if (m_fin - m_p < lngBytes) return false;
        if (tipo == tTexto8) {
            s = QString::fromLatin1(m_p, qsizetype(n));
        } else {
            s.resize(qsizetype(n));
            std::memcpy(s.data(), m_p, size_t(lngBytes));
        }
        m_p += lngBytes;
        return true;
    }
    bool booTexto(QString& s) {
        uint8_t tipo = 0;
        return booLeer(tipo) && (tipo == tTexto8 || tipo == tTexto16) && booTexto(tipo, s);
    }
    // An entry must be used up exactly: bytes left over mean that it was not read as it was
    // written, and booSiguiente then refuses it.
    bool booFin() const { return m_p == m_fin; }

private:
    const char* m_p;
    const char* m_fin;
};

// Declared ahead because values and collections read each other: a value can be a nested
// collection.
bool booLeerColeccion(Lectura& l, const std::vector<QStringList>& formas, Coleccion& col);

// Reads one kind byte and the value that follows it, the mirror of the switch in
// booEscribirColeccion. False, for a short entry or an unknown kind, makes the whole record
// unreadable, so v does not matter then.
bool booLeerValor(Lectura& l, const std::vector<QStringList>& formas, Variante& v) {
    uint8_t tipo = 0;
    if (!l.booLeer(tipo)) return false;
    switch (tipo) {
    case tVacio:
        v = Variante();
        return true;
    case tNulo:
        v = Variante::Nulo();
        return true;
    case tEntero: {
        int16_t n = 0;
        if (!l.booLeer(n)) return false;
        v = Variante(n);
        return true;
    }
    case tLong: {
        int32_t n = 0;
        if (!l.booLeer(n)) return false;
        v = Variante(n);
        return true;
    }
    case tDoble: {
        double d = 0;
        if (!l.booLeer(d)) return false;
        v = Variante(d);
        return true;
    }
    case tMoneda: {
        int64_t n = 0;
        if (!l.booLeer(n)) return false;
        v = Variante(Plataforma::Moneda::DesdeDiezmilesimas(n));
        return true;
    }
    case tFecha: {
        int64_t lngDia = 0;
        int32_t lngMs = 0;
        if (!l.booLeer(lngDia) || !l.booLeer(lngMs)) return false;
        v = Variante::FechaConHora(QDate::fromJulianDay(lngDia), QTime::fromMSecsSinceStartOfDay(lngMs));
        return true;
    }
    case tTexto8:
    case tTexto16: {
        QString s;
        if (!l.booTexto(tipo, s)) return false;
        v = Variante(std::move(s));
        return true;
    }
    case tBooleano: {
        uint8_t b = 0;
        if (!l.booLeer(b)) return false;
        v = Variante(b != 0);
        return true;
    }
    case tColeccion: {
        auto col = Coleccion::Nueva();
        if (!booLeerColeccion(l, formas, *col)) return false;
        v = Variante(std::move(col));
        return true;
    }
    default:
        return false;
    }
}

// A collection is stored as the number of its key list and then its values in key order, without
// the keys. The number must be that of a list already read, which holds because lngForma writes a
// list before the first record that uses it. After a false the collection may be half filled, and
// the callers drop it.
bool booLeerColeccion(Lectura& l, const std::vector<QStringList>& formas, Coleccion& col) {
    uint32_t lngForma = 0;
    if (!l.booLeer(lngForma) || lngForma >= formas.size()) return false;
    const QStringList& claves = formas[lngForma];
    col.Reservar(static_cast<int32_t>(claves.size()));
    for (const QString& strClave : claves) {
        Variante v;
        if (!booLeerValor(l, formas, v) || !col.booAgregar(std::move(v), strClave)) return false;
    }
    return true;
}

// The record of that key among the ones held and their ancestors.
std::shared_ptr<const clsDatoImp> BuscarEn(const QHash<QString, std::shared_ptr<const clsDatoImp>>& ultimos,
                                           const QString& strClave) {
    // An empty key means no parent, so it must not match anything.
    if (strClave.isEmpty()) return nullptr;
    const QString strBuscada = Coleccion::strClaveNormalizada(strClave);
    // Walks up from the latest record of each entity through padre, comparing normalized keys. A
    // record that has been replaced as the latest of its entity is still found while a held
    // descendant names it.
    for (const auto& ultimo : ultimos)
        for (auto d = ultimo; d; d = d->padre)
            if (Coleccion::strClaveNormalizada(d->strClave) == strBuscada) return d;
    return nullptr;
}

// The number n of a key "K_n" as the analysis writes them (no sign, no leading zero, not beyond
// the lines a file can have); 0 for any other key.
size_t lngNumeroDeClave(const QString& strClave) {
    // The number becomes an index into m_numerosTomados, so this limit bounds the memory that one
    // odd key can ask for. "K_37" gives 37, while "K_037" and "K_0" give 0 and are kept by their
    // text.
    constexpr size_t lngMAXIMO = size_t{1} << 27;
    if (strClave.size() < 3 || strClave.size() > 12 || !strClave.startsWith(QLatin1String("K_"), Qt::CaseInsensitive) ||
        strClave.at(2) == u'0')
        return 0;
    size_t n = 0;
    for (qsizetype i = 2; i < strClave.size(); ++i) {
        const QChar c = strClave.at(i);
        if (c < u'0' || c > u'9') return 0;
        n = n * 10 + size_t(c.unicode() - u'0');
    }
    return n <= lngMAXIMO ? n : 0;
}

// What a missing collection is written as (a reference: a temporary would copy each real one).
const Coleccion& ColeccionVacia() {
    static const Coleccion vacia;
    return vacia;
}

const QString& strNoLeido() {
    // Told when the bytes do not make sense or end too early although the file itself reports no
    // error.
    static const QString s = QStringLiteral("El fichero temporal de los datos analizados no se puede leer.");
    return s;
}

} // namespace

AlmacenDatosImp::AlmacenDatosImp()
    : m_fichero(QDir(QDir::tempPath()).filePath(QStringLiteral("ZJ05_IMPORTACION_XXXXXX.tmp"))) {}

AlmacenDatosImp::~AlmacenDatosImp() = default;

bool AlmacenDatosImp::booClaveTomada(const QString& p_strClave) const {
    // As a collection of the records by key would tell them apart.
    const QString strNormal = Coleccion::strClaveNormalizada(p_strClave);
    // A number past the end of the vector has simply not been taken yet. TomarClave sorts keys by
    // the same test, so both look in the same place.
    const size_t n = lngNumeroDeClave(strNormal);
    if (n > 0) return n < m_numerosTomados.size() && m_numerosTomados[n];
    return m_otrasClaves.contains(strNormal);
}

void AlmacenDatosImp::TomarClave(const QString& p_strClave) {
    const QString strNormal = Coleccion::strClaveNormalizada(p_strClave);
    const size_t n = lngNumeroDeClave(strNormal);
    if (n == 0) {
        m_otrasClaves.insert(strNormal, true);
        return;
    }
    // Grows at least to double, so that keys arriving in sequence do not resize the vector at each
    // record.
    if (n >= m_numerosTomados.size()) m_numerosTomados.resize(std::max(n + 1, m_numerosTomados.size() * 2));
    m_numerosTomados[n] = true;
}

// Gives the number of the key list of p_col, adding the list when no earlier one has the same keys
// in the same order. The last list used for that count is tried first, then all of them. A new
// list goes straight into m_bytBufer while the record is still being made in m_bytRegistro, so it
// lands before the record.
uint32_t AlmacenDatosImp::lngForma(const Coleccion& p_col) {
    auto Coincide = [&p_col](const QStringList& forma) {
        if (forma.size() != p_col.Count()) return false;
        qsizetype i = 0;
        for (auto it = p_col.begin(); it != p_col.end(); ++it, ++i)
            if (it.strClave() != forma.at(i)) return false;
        return true;
    };
    const auto it = m_ultimaForma.constFind(p_col.Count());
    if (it != m_ultimaForma.cend() && Coincide(m_formas[*it])) return *it;
    for (uint32_t i = 0; i < m_formas.size(); ++i)
        if (Coincide(m_formas[i])) {
            m_ultimaForma.insert(p_col.Count(), i);
            return i;
        }
    QStringList claves;
    claves.reserve(p_col.Count());
    for (auto c = p_col.begin(); c != p_col.end(); ++c)
        claves << c.strClave();
    const auto lngNueva = static_cast<uint32_t>(m_formas.size());
    m_formas.push_back(claves);
    m_ultimaForma.insert(p_col.Count(), lngNueva);
    // Written before the first record that uses it.
    QByteArray b;
    Poner<uint32_t>(b, static_cast<uint32_t>(claves.size()));
    for (const QString& s : claves)
        PonerTexto(b, s);
    // The length counts the kind byte as well, hence the 1 added; the reader takes it off again.
    Poner<uint32_t>(m_bytBufer, static_cast<uint32_t>(b.size() + 1));
    m_bytBufer.append(chFORMA);
    m_bytBufer.append(b);
    return lngNueva;
}

// Appends the list number and the values to b, going down into nested collections. An object stops
// it with a reason and leaves b half made; the key lists already added to m_bytBufer are whole
// entries, so the numbering still holds.
bool AlmacenDatosImp::booEscribirColeccion(QByteArray& b, const Coleccion& p_col, QString& p_strError) {
    Poner<uint32_t>(b, lngForma(p_col));
    for (const Variante& v : p_col) {
        switch (v.Tipo()) {
        case TipoVariante::Vacio:
            Poner<uint8_t>(b, tVacio);
            break;
        case TipoVariante::Nulo:
            Poner<uint8_t>(b, tNulo);
            break;
        case TipoVariante::Entero:
            Poner<uint8_t>(b, tEntero);
            Poner<int16_t>(b, v.intValor());
            break;
        case TipoVariante::Long:
            Poner<uint8_t>(b, tLong);
            Poner<int32_t>(b, v.lngValor());
            break;
        case TipoVariante::Doble:
            Poner<uint8_t>(b, tDoble);
            Poner<double>(b, v.dblValor());
            break;
        case TipoVariante::Moneda:
            Poner<uint8_t>(b, tMoneda);
            Poner<int64_t>(b, v.curValor().lngDiezmilesimas());
            break;
        case TipoVariante::Fecha:
            Poner<uint8_t>(b, tFecha);
            Poner<int64_t>(b, v.datValor().toJulianDay());
            Poner<int32_t>(b, v.timValor().msecsSinceStartOfDay());
            break;
        case TipoVariante::Texto:
            // PonerTexto writes the kind byte itself, since it is the one that finds out which of
            // the two applies.
            PonerTexto(b, *v.pTexto());
            break;
        case TipoVariante::Booleano:
            Poner<uint8_t>(b, tBooleano);
            Poner<uint8_t>(b, v.booValor() ? 1 : 0);
            break;
        case TipoVariante::Coleccion: {
            Poner<uint8_t>(b, tColeccion);
            const auto col = v.colValor();
            if (!booEscribirColeccion(b, col ? *col : ColeccionVacia(), p_strError)) return false;
            break;
        }
        case TipoVariante::Objeto:
            p_strError = QStringLiteral("Los datos del registro contienen un objeto, que no se puede guardar.");
            return false;
        }
    }
    return true;
}

// Stores one record: key check, file opened on the first one, bytes made, buffer flushed when
// full, and last the key, the count and the links. p_booRepetida tells a fault of the record
// itself (empty or taken key) from one after which the caller stops. A taken key leaves p_strError
// as it was, and booAlmacenarDato supplies the text.
bool AlmacenDatosImp::booAgregar(const std::shared_ptr<clsDatoImp>& p_Dato, QString& p_strError,
                                 bool& p_booRepetida) {
    p_booRepetida = false;
    if (!p_Dato || p_Dato->strClave.isEmpty()) {
        p_strError = QStringLiteral("El registro no tiene clave.");
        p_booRepetida = true;
        return false;
    }
    if (booClaveTomada(p_Dato->strClave)) {
        p_booRepetida = true;
        return false;
    }
    if (!m_booAbierto) {
        // Created for the user alone, removed with the store.
        if (!m_fichero.open()) {
            p_strError = DLLExt::strDescripcionError(m_fichero);
            return false;
        }
        m_booAbierto = true;
    }
    // The record is made in a buffer that keeps its room from one record to the next.
    QByteArray& b = m_bytRegistro;
    b.resize(0);
    Poner<uint8_t>(b, p_Dato->booErroneo ? 1 : 0);
    PonerTexto(b, p_Dato->strClave);
    PonerTexto(b, p_Dato->strClavePadre);
    PonerTexto(b, p_Dato->strEntidad);
    if (!booEscribirColeccion(b, p_Dato->colMac ? *p_Dato->colMac : ColeccionVacia(), p_strError)) return false;
    Poner<uint32_t>(m_bytBufer, static_cast<uint32_t>(b.size() + 1));
    m_bytBufer.append(chDATO);
    m_bytBufer.append(b);
    if (m_bytBufer.size() >= lngBLOQUE && !booVaciarBufer(p_strError)) return false;

    // Noted after the bytes are in place, so that a record refused above does not use up its key
    // or raise the count that the reader goes by.
    TomarClave(p_Dato->strClave);
    ++m_lngDatos;
    // Linked before it becomes the latest of its entity: a parent of that same entity is still
    // found, and the record cannot become its own ancestor.
    p_Dato->padre = BuscarEn(m_ultimos, p_Dato->strClavePadre);
    m_ultimos.insert(p_Dato->strEntidad, p_Dato);
    return true;
}

std::shared_ptr<const clsDatoImp> AlmacenDatosImp::Buscar(const QString& p_strClave) const {
    return BuscarEn(m_ultimos, p_strClave);
}

// Const, with the file and the buffer mutable, because the reader holds a const store and has to
// push out the last block before it opens the file.
bool AlmacenDatosImp::booVaciarBufer(QString& p_strError) const {
    if (m_bytBufer.isEmpty()) return true;
    if (m_fichero.write(m_bytBufer) != m_bytBufer.size() || !m_fichero.flush()) {
        p_strError = DLLExt::strDescripcionError(m_fichero);
        return false;
    }
    m_bytBufer.clear();
    return true;
}

// ---------------------------------------------------------------- Reading

AlmacenDatosImp::Lector::Lector(const AlmacenDatosImp& p_Almacen) : m_almacen(p_Almacen) {}

// Makes sure that p_lngBytes bytes lie ahead of m_lngPos, dropping the used front of the buffer
// and reading at least a block at a time. It can move the buffer, so pointers into it must be
// taken after the call. The end of the file here is a failure, because the caller knows that more
// is due.
bool AlmacenDatosImp::Lector::booAsegurar(qint64 p_lngBytes, QString& p_strError) {
    while (m_bytBufer.size() - m_lngPos < p_lngBytes) {
        if (m_lngPos > 0) {
            m_bytBufer.remove(0, m_lngPos);
            m_lngPos = 0;
        }
        const QByteArray b = m_fichero.read(std::max<qint64>(lngBLOQUE, p_lngBytes - m_bytBufer.size()));
        if (b.isEmpty()) {
            p_strError = m_fichero.error() != QFileDevice::NoError ? DLLExt::strDescripcionError(m_fichero)
                                                                   : strNoLeido();
            return false;
        }
        m_bytBufer.append(b);
    }
    return true;
}

bool AlmacenDatosImp::Lector::booSiguiente(std::shared_ptr<clsDatoImp>& p_Dato, QString& p_strError) {
    p_strError.clear();
    p_Dato.reset();
    // The end is told by the count and not by the file, so an empty store returns here without
    // opening anything.
    if (m_lngLeidos >= m_almacen.m_lngDatos) return false;
    if (!m_fichero.isOpen()) {
        if (!m_almacen.booVaciarBufer(p_strError)) return false;
        m_fichero.setFileName(m_almacen.m_fichero.fileName());
        if (!m_fichero.open(QIODevice::ReadOnly)) {
            p_strError = DLLExt::strDescripcionError(m_fichero);
            return false;
        }
    }
    for (;;) {
        uint32_t lngLargo = 0;
        if (!booAsegurar(sizeof lngLargo, p_strError)) return false;
        std::memcpy(&lngLargo, m_bytBufer.constData() + m_lngPos, sizeof lngLargo);
        // A length of 0 would leave no room for the kind byte and make lngLargo - 1 wrap round.
        if (lngLargo == 0 || !booAsegurar(qint64(sizeof lngLargo) + lngLargo, p_strError)) {
            if (p_strError.isEmpty()) p_strError = strNoLeido();
            return false;
        }
        const char* p = m_bytBufer.constData() + m_lngPos + sizeof lngLargo;
        m_lngPos += qsizetype(sizeof lngLargo) + lngLargo;
        Lectura l(p + 1, lngLargo - 1);
        // Key lists are taken in on the way and the loop goes on to the next entry until it meets
        // a record.
        if (*p == chFORMA) {
            uint32_t n = 0;
            QStringList claves;
            if (!l.booLeer(n)) break;
            for (uint32_t i = 0; i < n; ++i) {
                QString s;
                if (!l.booTexto(s)) break;
                claves << s;
            }
            if (qsizetype(claves.size()) != qsizetype(n) || !l.booFin()) break;
            m_formas.push_back(std::move(claves));
            continue;
        }
        auto dato = std::make_shared<clsDatoImp>();
        uint8_t lngMarcas = 0;
        // The fields come in the order in which booAgregar wrote them; the two must be changed
        // together.
        if (*p != chDATO || !l.booLeer(lngMarcas) || !l.booTexto(dato->strClave) || !l.booTexto(dato->strClavePadre) ||
            !l.booTexto(dato->strEntidad) || !booLeerColeccion(l, m_formas, *dato->colMac) || !l.booFin())
            break;
        dato->booErroneo = (lngMarcas & 1) != 0;
        ++m_lngLeidos;
        dato->padre = BuscarEn(m_ultimos, dato->strClavePadre);
        m_ultimos.insert(dato->strEntidad, dato);
        p_Dato = std::move(dato);
        return true;
    }
    p_strError = strNoLeido();
    return false;
}

} // namespace ZJ05_GESIMPORTACION
