// The store of the analysed records: what goes in comes back in order and whole (every kind of
// item, nested collections, items without key), each record linked to its parent by the rule of
// the analysis, only the latest of each entity held in memory, keys taken only once, and a file
// of the user's own that goes with the store; a damaged file is told, never read as records.
#include "AlmacenDatosImp.h"
#include "ApoyoImportacion.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

using namespace ApoyoImp;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;
using ZJ05_GESIMPORTACION::AlmacenDatosImp;
using ZJ05_GESIMPORTACION::clsDatoImp;

namespace {

// Without a collection of its own the record keeps the one clsDatoImp is made with, so callers may
// add items to colMac straight away, as the memory test does.
std::shared_ptr<clsDatoImp> Dato(const char* entidad, const QString& clave, const QString& padre,
                                 std::shared_ptr<Coleccion> mac = nullptr) {
    auto d = std::make_shared<clsDatoImp>();
    d->strEntidad = U(entidad);
    d->strClave = clave;
    d->strClavePadre = padre;
    if (mac) d->colMac = std::move(mac);
    return d;
}

// For records that must go in: a refusal fails the test with the store's own text, and the result
// is returned so that a caller can stop there with ASSERT_TRUE. Tests that expect a refusal call
// booAgregar themselves, because the repeated-key flag is dropped here.
bool booGuardar(AlmacenDatosImp& a, const std::shared_ptr<clsDatoImp>& d) {
    QString strError;
    bool booRepetida = false;
    const bool boo = a.booAgregar(d, strError, booRepetida);
    EXPECT_TRUE(boo) << strError.toStdString();
    return boo;
}

// Each call makes a new Lector and so reads from the first record again. Records read before a
// failure are kept in the result; a caller that expects a failure passes pError, and for the
// others any error text fails the test.
std::vector<std::shared_ptr<clsDatoImp>> Leidos(const AlmacenDatosImp& a, QString* pError = nullptr) {
    std::vector<std::shared_ptr<clsDatoImp>> r;
    AlmacenDatosImp::Lector l(a);
    std::shared_ptr<clsDatoImp> d;
    QString strError;
    // booSiguiente returns false both at the end and on a damaged record; only strError tells the
    // two apart.
    while (l.booSiguiente(d, strError))
        r.push_back(d);
    if (pError) *pError = strError;
    else EXPECT_TRUE(strError.isEmpty()) << strError.toStdString();
    return r;
}

// A collection as text: each item "key=kind:value", nested ones in brackets.
QString Texto(const Coleccion& c) {
    // The kind goes into the text so that values that look alike still differ: an Integer from a
    // Long, or Empty from Null, which both print nothing after the colon. Doubles take 17
    // significant digits, enough to tell any two apart, and a date value whose day is null is
    // marked "(null)".
    QStringList partes;
    for (auto it = c.begin(); it != c.end(); ++it) {
        const Variante& v = *it;
        QString valor;
        if (v.booEs(TipoVariante::Coleccion))
            valor = u'[' + Texto(*v.colValor()) + u']';
        else if (v.booEs(TipoVariante::Fecha))
            valor = v.dtmValor().toString(Qt::ISODateWithMs) + (v.datValor().isNull() ? U("(null)") : QString());
        else if (v.booEs(TipoVariante::Doble))
            valor = QString::number(v.dblValor(), 'g', 17);
        else if (!v.booEsVacio() && !v.booEsNulo())
            v.booCStr(valor);
        partes << it.strClave() + u'=' + v.strTypeName() + u':' + valor;
    }
    return partes.join(u';');
}

} // namespace

TEST(AlmacenDatosImp, LosRegistrosVuelvenEnOrdenYEnteros) {
    // A collection inside a collection, with keyed and keyless items mixed, so that the reader
    // must rebuild both the nesting and the missing keys.
    auto anidada = Coleccion::Nueva();
    anidada->booAgregar(Variante(int32_t{7}), U("SIETE"));
    anidada->booAgregar(Variante(U("sin clave")));
    auto dentro = Coleccion::Nueva();
    dentro->booAgregar(Variante(true), U("B"));
    anidada->booAgregar(Variante(dentro), U("DENTRO"));
    auto mac = Coleccion::Nueva();
    mac->booAgregar(Variante(U("  texto con blancos  ")), U("K_1"));
    mac->booAgregar(Variante(U("")), U("K_2"));
    mac->booAgregar(Variante(U("Łódź 5 €, ñandú")), U("K_3")); // beyond one byte a character
    mac->booAgregar(Variante(), U("vacio"));
    mac->booAgregar(Variante::Nulo(), U("nulo"));
    mac->booAgregar(Variante(int16_t{-32768}), U("entero"));
    mac->booAgregar(Variante(int32_t{2147483647}), U("long"));
    mac->booAgregar(Variante(-0.1), U("doble"));
    mac->booAgregar(Variante(std::numeric_limits<double>::infinity()), U("infinito"));
    // The lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit
    // a long long before the minus sign is applied.
    mac->booAgregar(Variante(Moneda::DesdeDiezmilesimas(-9223372036854775807LL - 1)), U("moneda"));
    mac->booAgregar(Variante::FechaConHora(QDate(2005, 12, 31), QTime(23, 59, 58, 999)), U("fecha"));
    mac->booAgregar(Variante(QDate()), U("sin fecha"));
    mac->booAgregar(Variante(false), U("falso"));
    mac->booAgregar(Variante(U("sin clave")));
    mac->booAgregar(Variante(anidada), U("anidada"));
    // Taken before anything is stored, so that the comparison does not depend on what the store
    // does with the collection it is given.
    const QString strEsperado = Texto(*mac);

    AlmacenDatosImp a;
    auto uno = Dato("P", U("K_1"), QString(), mac);
    uno->booErroneo = true;
    ASSERT_TRUE(booGuardar(a, uno));
    // Another shape of keys between two of the first one's.
    auto otra = Coleccion::Nueva();
    otra->booAgregar(Variante(U("x")), U("K_9"));
    ASSERT_TRUE(booGuardar(a, Dato("C", U("K_2"), U("K_1"), otra)));
    // A copy, so that changing K_1 leaves the first record's collection as it was. The third
    // record then has the same keys as the first but another value, which shows that values are
    // not carried over between records of equal shape.
    auto mac3 = std::make_shared<Coleccion>(*mac);
    mac3->booAsignar(U("K_1"), Variante(U("otro")));
    ASSERT_TRUE(booGuardar(a, Dato("P", U("K_3"), QString(), mac3)));
    EXPECT_EQ(a.Count(), 3);

    const auto leidos = Leidos(a);
    ASSERT_EQ(leidos.size(), 3u);
    EXPECT_EQ(Texto(*leidos[0]->colMac), strEsperado);
    EXPECT_EQ(leidos[0]->strEntidad, U("P"));
    EXPECT_EQ(leidos[0]->strClave, U("K_1"));
    EXPECT_TRUE(leidos[0]->strClavePadre.isEmpty());
    EXPECT_TRUE(leidos[0]->booErroneo);
    EXPECT_EQ(Texto(*leidos[1]->colMac), U("K_9=String:x"));
    // The error mark belongs to its record: the first was stored with it and the next one comes
    // back without it.
    EXPECT_FALSE(leidos[1]->booErroneo);
    EXPECT_EQ(Texto(*leidos[2]->colMac), Texto(*mac3));
    EXPECT_NE(Texto(*leidos[2]->colMac), strEsperado);
    // Read again, the same.
    EXPECT_EQ(Texto(*Leidos(a).at(0)->colMac), strEsperado);
}

TEST(AlmacenDatosImp, CadaRegistroConSuPadreComoLoBuscaElAnalisis) {
    // G over P over C; each parent is the latest of its entity when its child comes.
    struct Paso {
        const char* entidad;
        const char* clave;
        const char* padre;
        const char* cadena; // the keys of its ancestors, nearest first
    } pasos[] = {
        {"G", "K_1", "", ""},        {"P", "K_2", "K_1", "K_1"},   {"C", "K_3", "K_2", "K_2,K_1"},
        {"G", "K_4", "", ""},        {"C", "K_5", "K_2", "K_2,K_1"}, // its grandparent no longer the latest G
        {"P", "K_6", "K_4", "K_4"},  {"C", "K_7", "K_6", "K_6,K_4"}, {"C", "K_8", "K_9", ""}, // names none held
    };
    AlmacenDatosImp a;
    // Follows the padre pointers upwards and joins the keys, nearest ancestor first, so a whole
    // line of descent compares as one string.
    auto Cadena = [](const clsDatoImp& d) {
        QStringList r;
        for (auto p = d.padre; p; p = p->padre)
            r << p->strClave;
        return r.join(u',');
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.clave);
        auto d = Dato(p.entidad, U(p.clave), U(p.padre));
        // Storing the record is what links it: Dato only sets the parent's key, and the pointer is
        // there once booAgregar returns. K_5 names K_2, still the latest P, and so keeps K_1 as
        // grandparent although K_4 is by then the latest G. K_8 names a key never stored and goes
        // in without a parent.
        ASSERT_TRUE(booGuardar(a, d));
        EXPECT_EQ(Cadena(*d), U(p.cadena));
    }
    // What the analysis can still name: the latest of each entity and their ancestors.
    EXPECT_EQ(a.Buscar(U("K_4"))->strClave, U("K_4"));
    EXPECT_EQ(a.Buscar(U("k_6"))->strClave, U("K_6")) << "keys compared as the collections compare them";
    EXPECT_EQ(a.Buscar(U("K_8"))->strClave, U("K_8"));
    // K_1 stopped being the latest G when K_4 came, and K_2, the P that hung from it, gave way to
    // K_6, so nothing still held leads to it. K_9 was never stored, and an empty key finds
    // nothing.
    EXPECT_EQ(a.Buscar(U("K_1")), nullptr);
    EXPECT_EQ(a.Buscar(U("K_9")), nullptr);
    EXPECT_EQ(a.Buscar(QString()), nullptr);
    // The reader links them the same way.
    const auto leidos = Leidos(a);
    ASSERT_EQ(leidos.size(), std::size(pasos));
    for (size_t i = 0; i < leidos.size(); ++i)
        EXPECT_EQ(Cadena(*leidos[i]), U(pasos[i].cadena)) << pasos[i].clave;
}

TEST(AlmacenDatosImp, SoloElUltimoDeCadaEntidadQuedaEnMemoria) {
    AlmacenDatosImp a;
    auto g = Dato("G", U("K_1"), QString());
    ASSERT_TRUE(booGuardar(a, g));
    // Weak pointers, so that the list can watch the children without keeping them alive itself.
    std::vector<std::weak_ptr<clsDatoImp>> hijos;
    for (int i = 2; i <= 1001; ++i) {
        auto d = Dato("C", QStringLiteral("K_%1").arg(i), U("K_1"));
        d->colMac->booAgregar(Variante(QString(200, u'x')), U("K_1"));
        ASSERT_TRUE(booGuardar(a, d));
        hijos.push_back(d);
    }
    const std::weak_ptr<clsDatoImp> padre = g;
    // The test lets go of its own reference, so whatever keeps the parent alive from here on is
    // the store.
    g.reset();
    EXPECT_FALSE(padre.expired()) << "the latest G, which its children name";
    int vivos = 0;
    for (const auto& h : hijos)
        vivos += h.expired() ? 0 : 1;
    EXPECT_EQ(vivos, 1) << "of 1,000 children only the latest is held";
    EXPECT_FALSE(hijos.back().expired());
    // The 1,000 children and their parent all come back, so the records no longer in memory are
    // read from the file.
    EXPECT_EQ(int(Leidos(a).size()), 1001);
}

TEST(AlmacenDatosImp, UnaClaveSoloUnaVez) {
    AlmacenDatosImp a;
    // Case does not make a key different (k_2 repeats K_2), but leading zeros do (K_01 is not
    // K_1). K_99999999999 has a number beyond 32 bits and must still be recognised the second
    // time, and K_3 may follow higher numbers. The empty key is refused as a repeated one. Of the
    // 13 keys, 7 go in.
    const struct {
        const char* clave;
        bool booBien;
    } casos[] = {
        {"K_1", true},   {"K_2", true},    {"K_1", false},   {"k_2", false}, {"K_100000", true},
        {"OTRA", true},  {"otra", false},  {"K_01", true},   {"K_01", false}, {"", false},
        {"K_99999999999", true}, {"K_99999999999", false}, {"K_3", true},
    };
    int lngGuardados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        QString strError;
        bool booRepetida = false;
        EXPECT_EQ(a.booAgregar(Dato("P", U(c.clave), QString()), strError, booRepetida), c.booBien);
        EXPECT_EQ(booRepetida, !c.booBien) << "refused for its key, not for the file";
        lngGuardados += c.booBien ? 1 : 0;
    }
    EXPECT_EQ(a.Count(), lngGuardados);
    EXPECT_EQ(int(Leidos(a).size()), lngGuardados);
}

TEST(AlmacenDatosImp, UnObjetoNoSeGuardaYLoDemasSigue) {
    struct Objeto : Plataforma::ObjetoVariante {};
    AlmacenDatosImp a;
    auto mac = Coleccion::Nueva();
    mac->booAgregar(Variante(std::make_shared<Objeto>()), U("OBJ"));
    QString strError;
    // Starts as true so that the check below proves the call itself sets it to false when the
    // refusal has nothing to do with the key.
    bool booRepetida = true;
    EXPECT_FALSE(a.booAgregar(Dato("P", U("K_1"), QString(), mac), strError, booRepetida));
    EXPECT_FALSE(booRepetida);
    EXPECT_FALSE(strError.isEmpty());
    // The refused record must leave nothing behind: the next one goes in, and the reader finds
    // that one alone.
    EXPECT_TRUE(booGuardar(a, Dato("P", U("K_2"), QString())));
    const auto leidos = Leidos(a);
    ASSERT_EQ(leidos.size(), 1u);
    EXPECT_EQ(leidos[0]->strClave, U("K_2"));
}

TEST(AlmacenDatosImp, ElFicheroEsDelUsuarioSeVaConElAlmacenYDanadoSeDice) {
    // Declared outside the block so that the path outlives the store and can be looked for once
    // the store is gone.
    QString strFichero;
    {
        AlmacenDatosImp a;
        EXPECT_TRUE(a.strFichero().isEmpty()) << "no file before the first record";
        EXPECT_TRUE(Leidos(a).empty());
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(booGuardar(a, Dato("P", QStringLiteral("K_%1").arg(i), QString())));
        strFichero = a.strFichero();
        ASSERT_FALSE(strFichero.isEmpty());
        ASSERT_EQ(Leidos(a).size(), 3u); // written out for the reader
        const QFile::Permissions permisos = QFileInfo(strFichero).permissions();
        EXPECT_TRUE(permisos.testFlags(QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_FALSE(permisos & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        // Cut short, and then with a byte of the last record changed.
        QFile f(strFichero);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray bytTodo = f.readAll();
        // Three bytes less cut into the third record only, so the two before it must still be read
        // and the failure told after them.
        ASSERT_TRUE(f.resize(bytTodo.size() - 3));
        f.close();
        QString strError;
        EXPECT_EQ(Leidos(a, &strError).size(), 2u);
        EXPECT_FALSE(strError.isEmpty()) << "told, not taken for the end";
        // Writes the whole content back over the shortened file, so that the changed byte is the
        // only damage in the second case.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytMal = bytTodo;
        bytMal[bytMal.size() - 6] = char(0x7F); // a length beyond its record
        f.write(bytMal);
        f.close();
        strError.clear();
        EXPECT_EQ(Leidos(a, &strError).size(), 2u);
        EXPECT_FALSE(strError.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(strFichero)) << "removed with the store";
}
