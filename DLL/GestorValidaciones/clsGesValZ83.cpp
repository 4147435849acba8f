#include "clsGesValZ83.h"

#include "Dialogos.h"
#include "Texto.h"
#include "UtilGesVal.h"
#include "clsGestorErrores.h"

#include <utility>

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strTIT_INICIALIZAR = QStringLiteral("Inicializar Gestor Validaciones");
const QString strTIT_AGREGAR_MSG = QStringLiteral("Agregar mensaje al Gestor de Validaciones");
const QString strTIT_OBLIGATORIOS = QStringLiteral("Campos obligatorios");
const QString strGENERAL = QStringLiteral("$GENERAL");

QString strObjetoNulo() {
    return QStringLiteral("Variable de objeto o bloque With no establecido");
}

} // namespace

clsGesValZ83::clsGesValZ83()
    : m_goGestorObjetos(std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>()),
      m_colListas(std::make_shared<Coleccion>()) {}

clsGesValZ83::~clsGesValZ83() = default;

Util::IndiceProvincias& clsGesValZ83::IndiceProvincias(const Coleccion& p_colProvincias) {
    if (!m_pIndiceProvincias) m_pIndiceProvincias = std::make_unique<Util::IndiceProvincias>();
    m_pIndiceProvincias->Actualizar(p_colProvincias);
    return *m_pIndiceProvincias;
}

Util::IndiceCodigos& clsGesValZ83::IndiceCodigos(const Coleccion& p_colLista) {
    // A check reads at most three code lists (key, subkey, disability): a few memos serve a run.
    constexpr size_t lngMEMOS = 8;
    Util::IndiceCodigos* pIndice = nullptr;
    for (const auto& m : m_indicesCodigos)
        if (m->pLista() == &p_colLista) pIndice = m.get();
    if (!pIndice) {
        if (m_indicesCodigos.size() < lngMEMOS) {
            m_indicesCodigos.push_back(std::make_unique<Util::IndiceCodigos>());
            pIndice = m_indicesCodigos.back().get();
        } else {
            pIndice = m_indicesCodigos[m_lngSiguienteIndice].get();
            m_lngSiguienteIndice = (m_lngSiguienteIndice + 1) % lngMEMOS;
        }
    }
    pIndice->Actualizar(p_colLista);
    return *pIndice;
}

void clsGesValZ83::goGestorObjetos(std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> p_GesObj) {
    if (!p_GesObj) {
        MostrarErrorEjecucion(strObjetoNulo(), strTIT_INICIALIZAR);
        return;
    }
    m_goGestorObjetos = std::move(p_GesObj);
}

void clsGesValZ83::colListas(std::shared_ptr<Coleccion> p_Listas) {
    if (!p_Listas) {
        MostrarErrorEjecucion(strObjetoNulo(), strTIT_INICIALIZAR);
        return;
    }
    m_colListas = std::move(p_Listas);
}

bool clsGesValZ83::booInicializar(std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> p_GesObj,
                                  std::shared_ptr<Coleccion> p_Listas, const QString& p_strObjPresentador,
                                  const QString& p_strObjRetenedor, const QString& p_strObjDeclaracion,
                                  const QString& p_strObjPerceptor, const QString& p_strObjMK4R,
                                  const QString& p_strObjOtros, const QString& p_strObjTitulo) {
    bool booCorrecto = true;
    if (p_GesObj)
        m_goGestorObjetos = std::move(p_GesObj);
    else {
        MostrarErrorEjecucion(strObjetoNulo(), strTIT_INICIALIZAR);
        booCorrecto = false;
    }
    if (p_Listas)
        m_colListas = std::move(p_Listas);
    else {
        MostrarErrorEjecucion(strObjetoNulo(), strTIT_INICIALIZAR);
        booCorrecto = false;
    }
    m_strOBJ_PRESENTADOR = p_strObjPresentador;
    m_strOBJ_RETENEDOR = p_strObjRetenedor;
    m_strOBJ_DECLARACION = p_strObjDeclaracion;
    m_strOBJ_PERCEPTOR = p_strObjPerceptor;
    m_strOBJ_MK4R = p_strObjMK4R;
    m_strOBJ_OTROS = p_strObjOtros;
    m_strOBJ_TITULO = p_strObjTitulo;
    return booCorrecto;
}

// ---------------------------------------------------------------------------------------------
// Code lookups

bool clsGesValZ83::booValidarSiglas(const Coleccion& p_colSiglas, const QString& p_strCod) {
    const auto entrada =
        Util::colEntrada(p_colSiglas, QStringLiteral("K_") + Util::strMayusRecortado(p_strCod));
    QString strDesCas;
    return entrada && Util::booTextoEntrada(*entrada, QStringLiteral("DES_CAS"), strDesCas) &&
           !strDesCas.isEmpty();
}

bool clsGesValZ83::booValidarProvincia(const Coleccion& p_colProvincias, QString& p_strProv,
                                       bool& p_booCorrecta, const QString& p_strIdioma, int32_t& p_lngCod,
                                       bool p_BooCodProv) {
    p_booCorrecta = false;
    const bool booCastellano = p_strIdioma == QLatin1String("C");
    if (!p_BooCodProv && !booCastellano && p_strIdioma != QLatin1String("E")) return false;
    const QString strBuscada = p_BooCodProv ? QString() : Util::strMayusRecortado(p_strProv);

    // The entry that matches in the column, visiting 1 to n-1 and then 98 (abroad, always the
    // last); 0 when none matches, -1 for a malformed list.
    using Columna = Util::IndiceProvincias::Columna;
    const Util::IndiceProvincias& indice = IndiceProvincias(p_colProvincias);
    int32_t lngHallada = 0;
    auto lngBuscar = [&](Columna columna) {
        const auto r = p_BooCodProv ? indice.Buscar(columna, static_cast<double>(p_lngCod))
                                    : indice.Buscar(columna, strBuscada);
        if (r.booFallo) return -1;
        if (r.lngPosicion == 0) return 0;
        lngHallada = r.lngPosicion;
        return 1;
    };
    int32_t lngResultado = 0;
    if (p_BooCodProv) {
        lngResultado = lngBuscar(Columna::Codigo);
    } else {
        // A description in the other language names the same province: a record saved while the
        // user worked in one language stays valid, and keeps its code, in the other.
        lngResultado = lngBuscar(booCastellano ? Columna::DesCas : Columna::DesEus);
        if (lngResultado == 0) lngResultado = lngBuscar(booCastellano ? Columna::DesEus : Columna::DesCas);
    }
    if (lngResultado != 1) return false;
    // The entry's code and its description in the language (DES_CAS for "C", else DES_EUS).
    const Util::IndiceProvincias::Datos& d = indice.DatosEntrada(lngHallada);
    const int k = booCastellano ? 0 : 1;
    if (!d.booCodigo || !d.booDescripcion[k]) return false;
    p_booCorrecta = true;
    p_lngCod = d.lngCodigo;
    p_strProv = d.strDescripcion[k];
    return true;
}

namespace {

// Visits the entries in order until bEncontrado says the code at that place matches; false for a
// malformed entry before it.
template <class F>
bool booBuscarCodigo(const Util::IndiceCodigos& indice, bool& p_booCorrecta, F bEncontrado) {
    p_booCorrecta = false;
    for (size_t i = 0; i < indice.Codigos().size(); ++i) {
        if (bEncontrado(i)) {
            p_booCorrecta = true;
            return true;
        }
    }
    return !indice.booMalformada();
}

} // namespace

bool clsGesValZ83::booValidarCodSubclave(const Coleccion& p_colSubclave, const QString& p_strSubclave,
                                         bool& p_booCorrecta) {
    const double dblBuscado = Util::dblValorNumerico(p_strSubclave);
    const Util::IndiceCodigos& indice = IndiceCodigos(p_colSubclave);
    return booBuscarCodigo(indice, p_booCorrecta,
                           [&](size_t i) { return indice.Valores()[i] == dblBuscado; });
}

bool clsGesValZ83::booValidarCodDiscapacidad(const Coleccion& p_colDiscapacidad,
                                             const QString& p_strDiscapacidad, bool& p_booCorrecta) {
    const QStringView strBuscado = T::TrimVista(p_strDiscapacidad);
    const Util::IndiceCodigos& indice = IndiceCodigos(p_colDiscapacidad);
    return booBuscarCodigo(indice, p_booCorrecta,
                           [&](size_t i) { return indice.Codigos()[i] == strBuscado; });
}

bool clsGesValZ83::booValidarCodClavePercepcion(const Coleccion& p_colClavePer, const QString& p_strClavePer,
                                                bool& p_booCorrecta) {
    const QString strBuscado = Util::strMayusRecortado(p_strClavePer);
    const Util::IndiceCodigos& indice = IndiceCodigos(p_colClavePer);
    return booBuscarCodigo(indice, p_booCorrecta,
                           [&](size_t i) { return indice.Codigos()[i] == strBuscado; });
}

// ---------------------------------------------------------------------------------------------
// Messages

void clsGesValZ83::AgregarMsg(const QString& p_strValor, const QString& p_strKey) {
    if (!m_colMensajes.booAgregar(Variante(p_strValor), p_strKey))
        MostrarErrorEjecucion(QStringLiteral("La clave '") + p_strKey +
                                  QStringLiteral("' ya está asociada a un elemento de esta colección."),
                              strTIT_AGREGAR_MSG);
}

void clsGesValZ83::VaciarMsg() {
    while (!m_colMensajes.booVacia())
        m_colMensajes.booQuitar(1);
}

// ---------------------------------------------------------------------------------------------
// Shared by the record checks

void clsGesValZ83::AgregarError(ZJ05_GESERR::clsListaErrores& p_objListaErrores, int32_t p_lngCodigo,
                                const QString& p_strObjeto, const QString& p_strCampo) const {
    if (p_objListaErrores.booAgregarError(p_lngCodigo, p_strObjeto, 0, p_strCampo)) return;
    // The catalogue has said what it lacks. A field it does not know must not swallow the rule:
    // the entry goes to the object's general errors, so that the user still reads its text.
    if (Util::strMayusRecortado(p_strCampo) == strGENERAL) return;
    const auto& objGestor = p_objListaErrores.objGestorErrores();
    if (!objGestor || !objGestor->colErrores().booExiste(QString::number(p_lngCodigo)) ||
        !objGestor->colObjetos().booExiste(Util::strMayusRecortado(p_strObjeto)))
        return;
    p_objListaErrores.booAgregarError(p_lngCodigo, p_strObjeto, 0, strGENERAL);
}

void clsGesValZ83::MostrarErrorEjecucion(const QString& p_strDescripcion, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, p_strTitulo);
}

std::shared_ptr<Coleccion> clsGesValZ83::colLista(const QString& p_strNombre,
                                                  const QString& p_strTitulo) const {
    // A list found stays what its name gives while the collection of lists keeps its stamp.
    if (m_pListasHalladas != m_colListas.get() || m_selloListasHalladas != m_colListas->sello()) {
        m_pListasHalladas = m_colListas.get();
        m_selloListasHalladas = m_colListas->sello();
        m_listasHalladas.clear();
    }
    // Names are mostly literals: the same characters in the same place are the same name.
    for (const auto& [strNombre, lista] : m_listasHalladas)
        if (strNombre.size() == p_strNombre.size() &&
            (strNombre.constData() == p_strNombre.constData() || strNombre == p_strNombre))
            return lista;
    // Read, not written: the lists keep their stamp.
    const Variante* v = std::as_const(*m_colListas).pItem(p_strNombre);
    auto lista = v ? v->colValor() : nullptr;
    if (!lista) {
        MostrarErrorEjecucion(Util::strListaNoEncontrada(p_strNombre), p_strTitulo);
        return lista;
    }
    if (m_listasHalladas.size() >= 16) m_listasHalladas.clear();
    m_listasHalladas.emplace_back(p_strNombre, lista);
    return lista;
}

QString clsGesValZ83::strLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                              const Coleccion& p_Registro) const {
    QString strValor;
    m_goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, strValor, p_Registro);
    return strValor;
}

int32_t clsGesValZ83::lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                              const Coleccion& p_Registro) const {
    int32_t lngValor = 0;
    m_goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, lngValor, p_Registro);
    return lngValor;
}

Moneda clsGesValZ83::curLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                             const Coleccion& p_Registro) const {
    Moneda curValor;
    m_goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, curValor, p_Registro);
    return curValor;
}

bool clsGesValZ83::booValidarCamposObligatorios(const QString& p_strObjeto, const Coleccion& p_Registro,
                                                ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    // An object without definition has no mandatory data to look at: that must not pass.
    const auto* def = m_goGestorObjetos->pDefinicion(p_strObjeto);
    if (!def) {
        MostrarErrorEjecucion(Util::strObjetoNoDefinido(p_strObjeto), strTIT_OBLIGATORIOS);
        return false;
    }
    // Walked on the definition itself: a recipient list is checked many thousand times, and
    // only the few mandatory properties need their value read (each by its own name, which the
    // object manager finds again without a look-up).
    for (const QString& strPropiedad : def->PropiedadesObligatorias()) {
        if (m_goGestorObjetos->booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_Registro)) {
            AgregarError(p_objListaErrores, 1, p_strObjeto, strPropiedad);
            return false;
        }
    }
    return true;
}

} // namespace ZJ05_GesVal
