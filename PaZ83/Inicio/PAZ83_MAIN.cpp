// The program's manager globals and the procedures that its record classes, windows and runs share.
#include "PAZ83_MAIN.h"

#include "ApoyoVentanas.h"
#include "BFG_STR.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Mdi.h"
#include "Texto.h"
#include "clsGesValZ83.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "ErroresBD.h"
#include "ResultadoBD.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsProcesadorFicheros.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"

#include <QWidget>
#include <exception>

namespace PAZ83 {

using ApoyoVentanas::Informar;
using ApoyoVentanas::strDescripcion;
using ApoyoVentanas::strERR_SIN_OBJETO;
namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// These managers start out null, so a procedure has to test one before using it or leave that duty
// to its caller in so many words. Those held by unique_ptr have one owner: a raw pointer taken
// from them is good until the global is reset, and must not be deleted.
std::unique_ptr<ZJ05_GESPAN::clsGestorPantallas> goGestorPantallas;
std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> goGestorObjetos;
std::unique_ptr<ZJ05_GesSQL::clsGestorConexSQL> goGestorConexSQL;
std::unique_ptr<ZJ05_GESBAS::clsInterfazAlmacDAO36> goInterfazAlmacLectura;
std::unique_ptr<ZJ05_GESBAS::clsInterfazAlmacDAO36> goInterfazAlmacEscritura;
std::shared_ptr<Plataforma::Coleccion> gcolListas;
std::unique_ptr<ZJ05_GesVal::clsGesValZ83> goValidaciones;
std::unique_ptr<ZJ05_GESMES::clsGestorMensajes> goGestorMensajes;
std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> goFicherosZ83;
std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> goFicherosK4R;
std::unique_ptr<clsGestorRed> goGestorRed;
std::shared_ptr<ZJ05_GESERR::clsGestorErrores> goGestorErrores;
QString gstrCarpetaTrabajo;

namespace {

// Number of clsOcupado objects alive. A count and not a flag, so that the end of an inner command
// does not declare the program free while an outer one is still running.
int g_intOcupado = 0;

const QString strERR_CLAVE_REPETIDA =
    QStringLiteral("Esta clave ya está asociada a un elemento de esta colección");

// The storage object of the working database, or null after the box of the caller's title.
ZJ05_GESBAS::clsInterfazAlmacDAO36* pAlmacEscritura(const QString& strTitulo) {
    // The box is shown here, so callers simply return on null and do not report it a second time.
    if (!goInterfazAlmacEscritura) Informar(strERR_SIN_OBJETO, strTitulo);
    return goInterfazAlmacEscritura.get();
}

// The first field of the first row of a query on the working database; false when the query
// failed or gave no row.
bool booPrimerCampo(const QString& strSQL, const QString& strTitulo, QString& strValor) {
    // Cleared first, so a caller that goes on after a false result finds an empty text and not an
    // old value. A row without fields still gives true, with the text empty.
    strValor.clear();
    auto* almac = pAlmacEscritura(strTitulo);
    if (!almac) return false;
    Coleccion datos;
    if (!almac->booRecuperarDatosSQL(strSQL, datos)) return false;
    if (datos.Count() == 0) return false;
    const auto fila = datos.Item(1).colValor();
    if (fila && fila->Count() > 0) strValor = fila->Item(1).strValor();
    return true;
}

// Whether a query on the working database with one value bound to its "?" gives a row. The
// value never becomes SQL text.
bool booHayFila(const QString& strSQL, const QString& strValor, const QString& strTitulo) {
    auto* almac = pAlmacEscritura(strTitulo);
    if (!almac) return false;
    ZJ05_GESBAS::ErrorBD error;
    const std::shared_ptr<ZJ05_GESBAS::BaseDatos>& dtb = almac->Dtb();
    std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst =
        dtb ? dtb->AbrirResultado(strSQL, {Variante(strValor)}, error) : nullptr;
    if (!rst) {
        // A missing database never got as far as filling error, so its description is supplied
        // here; when the query itself failed, AbrirResultado received error to fill in. Both cases
        // share the box below.
        if (!dtb) error = ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO);
        Informar(error.strDescripcion, strTitulo);
        // False also means "no row", so the box is what tells a failure apart from an empty
        // result.
        return false;
    }
    const bool booFila = rst->booHayFilas();
    rst->Cerrar();
    return booFila;
}

// The leading digits of a text as a number (0 when it begins otherwise).
int64_t lngDigitosIniciales(QStringView s) {
    // "12AB" gives 12 and "AB" gives 0.
    int64_t n = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c.unicode() - u'0');
        // Stopping past the 32-bit maximum keeps n far from overflowing, however long the text.
        // The result can still exceed that maximum: "99999999999" stops after ten digits with
        // 9999999999.
        if (n > 2147483647) break;
    }
    return n;
}

} // namespace

QString strCarpetaPrograma() {
    return Plataforma::strCarpetaPrograma();
}

// Marks a long command as running for as long as the object lives. Held as a local variable, it
// lowers the count on each way out of the command, exceptions included, and until then
// Mdi::booPuedeCerrarse keeps the main window open.
clsOcupado::clsOcupado() {
    ++g_intOcupado;
}

clsOcupado::~clsOcupado() {
    --g_intOcupado;
}

bool booProgramaOcupado() {
    return g_intOcupado > 0;
}

// p_colValores is both input and output: its values go into the SELECT, and booBAS_MEM receives it
// again together with the row read. True says that a row was read; the result of booBAS_MEM does
// not enter into it. Lack of a statement or of a row gives false without a box from here, while an
// exception is shown and also ends as false.
bool RecuperarDatosConexion(const QString& p_strConexion, Coleccion& p_colValores,
                            ZJ05_GesSQL::clsGestorConexSQL& p_GestorConexSQL,
                            ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                            ZJ05_GESBAS::clsInterfazAlmacDAO36* p_InterfazAlmac) {
    const QString strTitulo = QStringLiteral("Recuperar datos conexion");
    try {
        // The global object manager takes precedence for building the SELECT, and the parameter
        // stands in when there is none. booBAS_MEM below receives the parameter itself, so a
        // caller passing a different manager works with both.
        const ZJ05_GESOBJ::clsgestorObjetos& objetos = goGestorObjetos ? *goGestorObjetos : p_GestorObjetos;
        Coleccion sentencias;
        if (!p_GestorConexSQL.booGenerarSELECT(p_strConexion, p_colValores, objetos, sentencias))
            return false;
        if (sentencias.Count() == 0) return false;
        // Null selects the storage of the working database, which has its own box if it is
        // missing.
        ZJ05_GESBAS::clsInterfazAlmacDAO36* almac =
            p_InterfazAlmac ? p_InterfazAlmac : pAlmacEscritura(strTitulo);
        if (!almac) return false;
        Coleccion datos;
        // One statement and one row are used, the first of each; the collections count from 1.
        if (!almac->booRecuperarDatosSQL(sentencias.Item(1).strValor(), datos)) return false;
        if (datos.Count() == 0) return false;
        const auto fila = datos.Item(1).colValor();
        if (!fila) return false;
        p_GestorConexSQL.booBAS_MEM(p_strConexion, *fila, p_colValores, p_GestorObjetos);
        return true;
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
        return false;
    }
}

// Without the message manager the caller gets an empty text after the box, so the result may be
// empty even for a message that exists.
QString ObtenerMensaje(const QString& p_strGrupo, int32_t p_lngNumero, const QString& p_strIdioma) {
    if (!goGestorMensajes) {
        Informar(strERR_SIN_OBJETO, QStringLiteral("Obtener Mensaje"));
        return {};
    }
    return goGestorMensajes->strMensaje(p_strGrupo, p_lngNumero, p_strIdioma);
}

// 0 stands for an empty table, but also for a failed query or a count that cannot be read as a
// number, so it is no proof that the table is empty.
int32_t ContarRetenedores() {
    QString strValor;
    if (!booPrimerCampo(QStringLiteral("SELECT COUNT(NIF) FROM RETENEDOR"),
                        QStringLiteral("Existe Retenedor"), strValor))
        return 0;
    bool booBien = false;
    const int32_t lng = strValor.toInt(&booBien);
    return booBien ? lng : 0;
}

// Looks at the first row alone, and a row with an empty NIF counts as no submitter. A failed query
// gives false as well, and Mdi::AbrirRetenedores then sends the user to the submitter window.
bool ExistePresentador() {
    QString strValor;
    if (!booPrimerCampo(QStringLiteral("SELECT NIF FROM PRESENTADOR"), QStringLiteral("Existe Presentador"),
                        strValor))
        return false;
    return !strValor.isEmpty();
}

// One row is enough for the answer, hence the LIMIT. False covers a failed query too, after its
// box.
bool ExisteRetenedor(const QString& p_strNif) {
    return booHayFila(QStringLiteral("SELECT NIF FROM RETENEDOR WHERE NIF=? LIMIT 1"), p_strNif,
                      QStringLiteral("Existe Retenedor"));
}

// Asks by withholder: whether there is some recipient under that NIF_RET, not whether a particular
// recipient exists.
bool ExistePerceptor(const QString& p_strNifRetenedor) {
    return booHayFila(QStringLiteral("SELECT NIF FROM PERCEPTOR WHERE NIF_RET=? LIMIT 1"), p_strNifRetenedor,
                      QStringLiteral("Existe Perceptor"));
}

namespace {

// The keys of an object's file texts that AgregarDatosDuplicados and ConvertirImportes touch,
// worked out once for the dictionary in force rather than for every line of a file: the keys of
// the amount properties, and each tagged property's key with the keys its "Cn" words copy it to.
struct ClavesFichero {
    // Keys of the form "K_n", where n is the property's counter.
    QStringList importes;
    // A vector and not a hash, so that copies are made in the order of the properties. The order
    // counts when two of them aim at the same key: the second is refused.
    std::vector<std::pair<QString, QStringList>> duplicados;
};

// pGestor and sello identify the dictionary the keys were worked out from; objetos is valid only
// while both still match.
struct MemoClavesFichero {
    const ZJ05_GESOBJ::clsgestorObjetos* pGestor = nullptr;
    Coleccion::Sello sello;
    QHash<QString, ClavesFichero> objetos;
};

// The object's keys, or null when the object is missing or a tagged property's counter is no
// number: the procedures then ask the object manager property by property, which says why.
const ClavesFichero* pClavesFichero(const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                    const QString& p_strObjeto) {
    static MemoClavesFichero memo;
    // The address alone would not do: the same manager may have its objects changed, and a new
    // manager may be created where an old one stood. The stamp of the object collection is
    // compared for that reason.
    if (memo.pGestor != &p_GestorObjetos || !(memo.sello == p_GestorObjetos.Objetos().sello())) {
        // Replacing the memo destroys the keys handed out before, and a later insertion into the
        // hash may move them. Pointers obtained from here are for immediate use and must not be
        // kept across another call.
        memo = MemoClavesFichero{&p_GestorObjetos, p_GestorObjetos.Objetos().sello(), {}};
    }
    const auto it = memo.objetos.constFind(p_strObjeto);
    if (it != memo.objetos.constEnd()) return &*it;
    const ZJ05_GESOBJ::clsDefinicionObjeto* def = p_GestorObjetos.pDefinicion(p_strObjeto);
    // Nothing is remembered on a null result, so the next call for the object tries again.
    if (!def) return nullptr;
    ClavesFichero claves;
    for (const auto& d : def->DatosFicheroPropiedades()) {
        const QString strTag = T::UCase(T::Trim(d.strTag));
        if (strTag.isEmpty()) continue;
        if (!d.booContadorLegible) return nullptr;
        // Such a property gets no "K_" key, so there is no text to convert or copy. The procedures
        // that go property by property skip it in the same way.
        if (d.lngContador <= 0) continue;
        const QString strClave = QStringLiteral("K_") + QString::number(d.lngContador);
        // The letters count anywhere in the tag, also inside a longer word. This test has to agree
        // with booTagImporte, which the other route uses, or the two would convert different
        // texts.
        if (strTag.contains(QStringLiteral("IMP"))) claves.importes << strClave;
        Coleccion palabras;
        BFG_STR::DescomponerCadena(strTag, QStringLiteral(","), palabras, 0, true, false);
        QStringList copias;
        // For a property with counter 5 and tag "IMP,C12,C7", "K_5" goes into importes and the
        // words give the copies "K_12" and "K_7". "IMP" is passed over because it does not begin
        // with C, and a lone "C" because it is too short.
        for (const Variante& vPalabra : palabras) {
            const QString strPalabra = vPalabra.strValor();
            if (strPalabra.size() < 2 || strPalabra.at(0) != u'C') continue;
            copias << QStringLiteral("K_") +
                          QString::number(lngDigitosIniciales(QStringView(strPalabra).mid(1)));
        }
        // Stored even if copias is empty; such a property costs one lookup later and copies
        // nothing.
        claves.duplicados.emplace_back(strClave, copias);
    }
    return &*memo.objetos.insert(p_strObjeto, std::move(claves));
}

// The procedures as they go property by property through the object manager.
void AgregarDatosDuplicadosPorPropiedad(Coleccion& p_colTextos,
                                        const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                        const QString& p_strObjeto) {
    const QString strTitulo = QStringLiteral("Agregar Datos Duplicados");
    Coleccion propiedades;
    // The object is asked for by name through the manager here, so a missing object or an
    // unreadable counter is met by the manager's own handling instead of being passed over in
    // silence by the memo.
    p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    for (const Variante& vProp : propiedades) {
        const QString strPropiedad = vProp.strValor();
        const QString strTag = T::UCase(T::Trim(p_GestorObjetos.strTag(p_strObjeto, strPropiedad)));
        if (strTag.isEmpty()) continue;
        const int32_t lngContador = p_GestorObjetos.lngContador(p_strObjeto, strPropiedad);
        if (lngContador <= 0) continue;
        const Variante* pTexto = p_colTextos.pItem(QStringLiteral("K_") + QString::number(lngContador));
        if (!pTexto) continue; // the object manager builds every counter; nothing to copy otherwise
        // pTexto points into the very collection that booAgregar enlarges below, so the value is
        // taken out before anything is added.
        const Variante texto = *pTexto;
        Coleccion palabras;
        BFG_STR::DescomponerCadena(strTag, QStringLiteral(","), palabras, 0, true, false);
        for (const Variante& vPalabra : palabras) {
            const QString strPalabra = vPalabra.strValor();
            if (strPalabra.size() < 2 || strPalabra.at(0) != u'C') continue;
            const QString strClave =
                QStringLiteral("K_") + QString::number(lngDigitosIniciales(QStringView(strPalabra).mid(1)));
            // A key already present is reported and the loop goes on, so one repeated key does not
            // hold back the remaining copies.
            if (!p_colTextos.booAgregar(texto, strClave)) Informar(strERR_CLAVE_REPETIDA, strTitulo);
        }
    }
}

void ConvertirImportesPorPropiedad(Coleccion& p_colTextos,
                                   const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                   const QString& p_strObjeto) {
    Coleccion propiedades;
    p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    for (const Variante& vProp : propiedades) {
        const QString strPropiedad = vProp.strValor();
        // Shares its test with pImportesFichero's callers through booTagImporte, so a text counts
        // as an amount on either route.
        if (!booTagImporte(p_GestorObjetos.strTag(p_strObjeto, strPropiedad))) continue;
        const int32_t lngContador = p_GestorObjetos.lngContador(p_strObjeto, strPropiedad);
        if (lngContador <= 0) continue;
        const QString strClave = QStringLiteral("K_") + QString::number(lngContador);
        const Variante* pTexto = p_colTextos.pItem(strClave);
        if (!pTexto) continue;
        // In place: the position of the text in the collection does not matter to its readers.
        p_colTextos.booAsignar(strClave, ImporteFichero(*pTexto));
    }
}

} // namespace

// Gives the memo's own list, not a copy: use it before asking for keys again. Null means that the
// keys could not be worked out in advance, not that the object has no duplicates; that case gives
// an empty list.
const std::vector<std::pair<QString, QStringList>>*
pDuplicadosFichero(const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto) {
    const ClavesFichero* claves = pClavesFichero(p_GestorObjetos, p_strObjeto);
    return claves ? &claves->duplicados : nullptr;
}

// " imp,c3 " is an amount, "C3" is not; an empty tag is not either.
bool booTagImporte(const QString& p_strTag) {
    return T::UCase(T::Trim(p_strTag)).contains(QStringLiteral("IMP"));
}

// With "K_5" paired with "K_12", the text found under "K_5" is added again under "K_12". The order
// relative to ConvertirImportes shows in the result: copies made before it keep their points
// unless the target key is an amount's as well, while copies made after it carry the converted
// text.
void AgregarDatosDuplicados(Coleccion& p_colTextos, const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                            const QString& p_strObjeto) {
    const ClavesFichero* claves = pClavesFichero(p_GestorObjetos, p_strObjeto);
    if (!claves) return AgregarDatosDuplicadosPorPropiedad(p_colTextos, p_GestorObjetos, p_strObjeto);
    for (const auto& [strClave, copias] : claves->duplicados) {
        const Variante* pTexto = p_colTextos.pItem(strClave);
        if (!pTexto) continue; // the object manager builds every counter; nothing to copy otherwise
        const Variante texto = *pTexto;
        for (const QString& strCopia : copias)
            if (!p_colTextos.booAgregar(texto, strCopia))
                Informar(strERR_CLAVE_REPETIDA, QStringLiteral("Agregar Datos Duplicados"));
    }
}

// Can be run twice without harm to the texts, since one that has no points left comes back the
// same. Keys missing from the collection are passed over and not created.
void ConvertirImportes(Coleccion& p_colTextos, const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                       const QString& p_strObjeto) {
    const ClavesFichero* claves = pClavesFichero(p_GestorObjetos, p_strObjeto);
    if (!claves) return ConvertirImportesPorPropiedad(p_colTextos, p_GestorObjetos, p_strObjeto);
    for (const QString& strClave : claves->importes) {
        const Variante* pTexto = p_colTextos.pItem(strClave);
        if (!pTexto) continue;
        // In place: the position of the text in the collection does not matter to its readers.
        p_colTextos.booAsignar(strClave, ImporteFichero(*pTexto));
    }
}

// Every point goes, whether it groups thousands or marks decimals: "1.234,56" becomes "1234,56"
// and "1234.56" becomes "123456". Commas, signs and spaces stay.
Variante ImporteFichero(const Variante& p_Texto) {
    QString strTexto = p_Texto.strValor();
    strTexto.remove(u'.');
    return Variante(strTexto);
}

// The same terms as pDuplicadosFichero: the list belongs to the memo, and null is different from
// an empty list.
const QStringList* pImportesFichero(const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                    const QString& p_strObjeto) {
    const ClavesFichero* claves = pClavesFichero(p_GestorObjetos, p_strObjeto);
    return claves ? &claves->importes : nullptr;
}

// p_strTexto and p_lngCodigo are both input and output. They are read into strBuscado and then
// cleared before the search, so a miss, an empty request or a missing list leaves an empty text
// and code 0. A caller that needs the typed text afterwards must keep its own copy, as
// BuscarProvincia does.
void BuscarCampo(QString& p_strTexto, const QString& p_strLista, const QString& p_strIdioma,
                 int32_t& p_lngCodigo, bool p_booPorCodigo) {
    const QString strTitulo = QStringLiteral("BuscarCampo");
    const bool booEuskera = p_strIdioma == QLatin1String("E");
    const QString strDescripcion = booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
    QString strColumna = strDescripcion;
    QString strBuscado = T::UCase(T::Trim(p_strTexto));
    p_strTexto.clear();
    if (p_booPorCodigo) {
        strColumna = QStringLiteral("CODIGO");
        // Code 0 stands for "no code" and becomes an empty text, which ends the search below.
        strBuscado = p_lngCodigo == 0 ? QString() : QString::number(p_lngCodigo);
    }
    p_lngCodigo = 0;
    // Needed because any value begins with an empty text: without this the first record would be
    // taken as found.
    if (strBuscado.isEmpty()) return;

    if (!gcolListas) {
        Informar(strERR_SIN_OBJETO, strTitulo);
        return;
    }
    const Variante* pLista = gcolListas->pItem(p_strLista);
    const std::shared_ptr<Coleccion> lista = pLista ? pLista->colValor() : nullptr;
    // An absent list and an entry that holds no collection end in the same box.
    if (!lista) {
        Informar(QStringLiteral("No existe la lista '") + p_strLista + QStringLiteral("'."), strTitulo);
        return;
    }
    for (const Variante& vRegistro : *lista) {
        const std::shared_ptr<Coleccion> registro = vRegistro.colValor();
        if (!registro) continue;
        const QString strValor = T::UCase(T::Trim(registro->Item(strColumna).strValor()));
        // The beginning is enough, and the first record in list order wins: typed "AL" takes
        // whichever description starting with AL comes first, so the order of the list matters.
        if (!strValor.startsWith(strBuscado)) continue;
        p_strTexto = T::UCase(T::Trim(registro->Item(strDescripcion).strValor()));
        // A code that is no number becomes 0, which callers read as not found even though the text
        // has been filled.
        p_lngCodigo = T::Trim(registro->Item(QStringLiteral("CODIGO")).strValor()).toInt();
        return;
    }
}

// Tries up to three ways in turn: the saved code, the text in the user's language, and the text in
// the other language. The code goes first, so when it is known the text typed is replaced by that
// code's description.
void BuscarProvincia(QString& p_strTexto, const QString& p_strIdioma, int32_t& p_lngCodigo,
                     int32_t p_lngCodigoGuardado) {
    const QString strLista = QStringLiteral("PROVINCIAS");
    if (p_lngCodigoGuardado != 0) {
        // Local variables take the clearing that BuscarCampo does. With an unknown saved code the
        // caller's text is still intact for the search by text.
        QString strDescripcion;
        int32_t lngCodigo = p_lngCodigoGuardado;
        BuscarCampo(strDescripcion, strLista, p_strIdioma, lngCodigo, true);
        if (lngCodigo != 0) {
            p_strTexto = strDescripcion;
            p_lngCodigo = lngCodigo;
            return;
        }
    }
    // Kept because a miss empties p_strTexto, and the attempt in the other language needs what was
    // typed.
    const QString strTecleado = p_strTexto;
    BuscarCampo(p_strTexto, strLista, p_strIdioma, p_lngCodigo, false);
    // A province recorded in the other language (saved in a session in that language) is the
    // same province, not one to be erased.
    if (p_lngCodigo == 0 && !T::Trim(strTecleado).isEmpty()) {
        // What this attempt is after is the code; the description left in strOtro is dropped. The
        // last search turns the code into the user's language, and with code 0 it leaves the text
        // empty.
        QString strOtro = strTecleado;
        BuscarCampo(strOtro, strLista, p_strIdioma == u"E" ? QStringLiteral("C") : QStringLiteral("E"),
                    p_lngCodigo, false);
        // Shown in the user's language.
        BuscarCampo(p_strTexto, strLista, p_strIdioma, p_lngCodigo, true);
    }
}

// The cleaning depends on the NIF. If it is not correct, the name comes back just trimmed and in
// capitals. If it is, runs of spaces shrink to one, and for a person commas and points become
// spaces first: "Abc, D. Ef" gives "ABC D EF", while any other correct NIF gives "ABC, D. EF".
QString strFormatearNombre(const QString& p_strNombre, const QString& p_strNif) {
    const QString strNombre = T::UCase(T::Trim(p_strNombre));
    if (strNombre.isEmpty()) return {};
    ZJ05_ZERARUVI40::clsValNIF nif;
    nif.strValor(p_strNif);
    if (!nif.booVal_Correcto()) return strNombre;
    const bool booPersona = nif.booPF();
    QString strResultado;
    strResultado.reserve(strNombre.size());
    QChar chrAnterior;
    for (QChar c : strNombre) {
        if (booPersona && (c == u',' || c == u'.')) c = u' ';
        // chrAnterior holds the character after the replacement, so the space made from a comma
        // and the real space behind it count as a run and leave one.
        if (c != u' ' || chrAnterior != u' ') strResultado += c;
        chrAnterior = c;
    }
    // A point or comma at the end of a person's name has just become a space, so a second trim is
    // needed.
    return T::Trim(strResultado);
}

// Gives a position and not a truth value, whatever its prefix: the place, from 1, of the first
// entry with that object, field and code, or -1. Neither result is zero, so compare it with -1
// instead of testing it as a condition.
int32_t booClaveError(const ZJ05_GESERR::clsListaErrores& p_Lista, const QString& p_strObjeto,
                      const QString& p_strCampo, int32_t p_lngCodigo) {
    int32_t lngPosicion = 0;
    for (const auto& reg : p_Lista.colErrores()) {
        // Counted before the null test, so empty entries keep their place and the position matches
        // the list.
        ++lngPosicion;
        if (reg && reg->strObjeto == p_strObjeto && reg->objCampo.strNombre == p_strCampo &&
            reg->lngCodigo == p_lngCodigo)
            return lngPosicion;
    }
    return -1;
}

// goGestorErrores must exist: it is used here without a test, and booObtenerColeccion makes sure
// of it. A definition missing from the catalogue leaves its own text empty and turns the result
// false, but the other texts are still filled.
bool booTextosError(const ZJ05_GESERR::clsRegError& p_Reg, const QString& p_strIdioma, QString& p_strMensaje,
                    QString& p_strCampo, QString& p_strValor) {
    const bool booEuskera = p_strIdioma == QLatin1String("E");
    bool booBien = true;
    p_strMensaje.clear();
    p_strCampo.clear();
    if (const auto def = goGestorErrores->objDefError(p_Reg.lngCodigo))
        p_strMensaje = booEuskera ? def->strDesEus() : def->strDesCas();
    else
        booBien = false;
    // "$GENERAL" and "$AVISO" are no fields of the catalogue.
    if (!p_Reg.objCampo.strNombre.startsWith(u'$')) {
        QString strObjeto = p_Reg.strObjeto;
        QString strCampo = p_Reg.objCampo.strNombre;
        if (const auto defCampo = goGestorErrores->objDefCampo(strObjeto, strCampo))
            p_strCampo = booEuskera ? defCampo->strDesEus : defCampo->strDesCas;
        else
            booBien = false;
    }
    p_strValor = p_Reg.objCampo.strValor;
    return booBien;
}

// Each error becomes a small collection with message, field and value in that order, added to
// whatever p_colTextos already holds. Empty texts are left out, so positions shift: without a
// field description, the second element is the value.
bool booObtenerColeccion(ZJ05_GESERR::clsListaErrores& p_Lista, const QString& p_strIdioma,
                         Coleccion& p_colTextos) {
    const QString strTitulo = QStringLiteral("booObtenerColeccion");
    bool booBien = true;
    // Every entry, serious or warning, in the list's order: the drain hands all of them on and
    // searches for none (a search for serious errors would drop the warnings, or everything
    // behind a first group of warnings).
    if (!goGestorErrores && !p_Lista.colErrores().booVacia()) {
        Informar(strERR_SIN_OBJETO, strTitulo);
        booBien = false;
    }
    for (const auto& reg : p_Lista.colErrores()) {
        if (!goGestorErrores) break;
        auto entrada = Coleccion::Nueva();
        QString strTextos[3];
        // One incomplete entry makes the result false but is still handed on with the texts it
        // has.
        if (!booTextosError(*reg, p_strIdioma, strTextos[0], strTextos[1], strTextos[2])) booBien = false;
        for (const QString& s : strTextos)
            if (!s.isEmpty()) entrada->booAgregar(Variante(s));
        p_colTextos.booAgregar(Variante(entrada));
    }
    // Done on each return path, with or without an error manager, so a second call finds no
    // entries to add.
    p_Lista.colErrores().Vaciar();
    return booBien;
}

void PonerVentanaPrimerPlano(QWidget* p_Ventana) {
    if (!p_Ventana) return;
    // Both are read before the flag is changed, as the change hides the window. One that was
    // hidden at the call stays hidden and merely keeps the flag for its next show.
    const bool booVisible = p_Ventana->isVisible();
    const QRect geometria = p_Ventana->geometry();
    p_Ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (booVisible) {
        // Changing the flags hides the window; it comes back where it was.
        p_Ventana->setGeometry(geometria);
        p_Ventana->show();
    }
}

// Deals with the first error alone and leaves the list as it is for the other readers. If there is
// none, no box appears and p_strCampo keeps its value.
void MostrarError(ZJ05_GESERR::clsListaErrores& p_Lista, const QString& p_strIdioma,
                  const QString& p_strTitulo, QString& p_strCampo) {
    const std::shared_ptr<ZJ05_GESERR::clsRegError> reg = p_Lista.objPrimerError();
    if (!reg) return;
    // The program's manager comes first and the list's own one is the fallback, so a list can show
    // its error even when the global is not set. The pointer is borrowed for this call.
    const ZJ05_GESERR::clsGestorErrores* gestor =
        goGestorErrores ? goGestorErrores.get() : p_Lista.objGestorErrores().get();
    if (!gestor) {
        Informar(strERR_SIN_OBJETO, QStringLiteral("Mostrar Error"));
        return;
    }
    const QString strTexto = reg->strMsgBox(*gestor, p_strIdioma, p_strCampo);
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                       p_strTitulo);
}

} // namespace PAZ83
