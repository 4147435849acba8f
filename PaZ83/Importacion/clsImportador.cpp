/*
 * Checks the withholders and recipients of an import file and then saves them, one line's fields
 * at a time. booValidar turns the text fields into typed records, formats and checks them, and
 * hangs their faults on the manager's error tree; booImportar writes them to the working database.
 * The two passes meet in the line's own field collection, where the check leaves the recipient's
 * finished record and a mark for faults. AntesDeImportar has to run between them: it opens the
 * transaction that holds the import pass, inside which a withholder and its recipients share a
 * savepoint.
 */
#include "clsImportador.h"

#include "Excepciones.h"
#include "BFG_FOR.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "Moneda.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "TransaccionBD.h"
#include "clsArbolErrores.h"
#include "clsDeclaracion.h"
#include "clsGesImportacion.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsGestorMarImpPA.h"
#include "clsListaErrores.h"
#include "clsPerceptor.h"
#include "clsRetenedor.h"
#include "clsgestorObjetos.h"

#include <exception>
#include <utility>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using ZJ05_GESIMPORTACION::clsGesImportacion;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

// These names serve both as object names in the definitions and as keys of the records in a set,
// so Registro(set, strRETENEDOR) finds what Poner stored under the same constant.
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strREG_PERCEPTOR = QStringLiteral("REG_PERCEPTOR");
const QString strOTROS = QStringLiteral("OTROS");
const QString strDEC_Z83 = QStringLiteral("DEC_Z83");
// The recipient's record as its check left it, kept among its line's fields for the import.
const QString strREGISTRO_PERCEPTOR = QStringLiteral("REGISTRO_PERCEPTOR");
// The mark the check leaves on the fields of a record it found faults in, read by the import.
const QString strCON_ERRORES = QStringLiteral("CON_ERRORES");

const QString strTIT_VALIDAR = QStringLiteral("Validar Datos Importacion");
const QString strTIT_MAC = QStringLiteral("Obtener Objeto desde MAC");
const QString strTIT_RETENEDOR = QStringLiteral("Dar Formato Retenedor");
const QString strTIT_PERCEPTOR = QStringLiteral("Dar Formato Perceptor");
const QString strTIT_SS = QStringLiteral("Test ErrorSS");
const QString strTIT_ANTES = QStringLiteral("AntesdeImportar");

const QString strINFORMATIVO = QStringLiteral("INFORMATIVO");
const QString strGRUPO = QStringLiteral("GRUPO");
const QString strSEPARADOR = QStringLiteral(": ");

// Natural-person NIFs with which contact names are formatted as a person's name.
const QString strNIF_CONTACTO = QStringLiteral("00000002W");
const QString strNIF_PRESENTADOR = QStringLiteral("00000001R");

// The year written into the declaration of a new withholder, and the first accrual year for which
// booTestErrorSS reports a recipient.
constexpr int32_t lngEJERCICIO = 2005;
// The reply of PreguntaSiNo taken as yes; with any other value the expenses stay unmarked.
constexpr int32_t lngSI = 6;

// The description of a run-time failure.
QString strDescripcion(const std::exception_ptr& e) {
    return Plataforma::strDescripcionExcepcion(e, QStringLiteral("Error inesperado."));
}

// Runs one step; a failure is told under the operation's title and makes the operation failed.
template <class F> void Paso(const QString& strTitulo, bool& booFallo, F&& paso) {
    // booFallo is set here but not cleared, so several steps can share one flag and a later
    // success cannot hide an earlier failure. A step that returns false gets no message from here;
    // only an exception is told.
    try {
        if (!paso()) booFallo = true;
    } catch (...) {
        Informar(strDescripcion(std::current_exception()), strTitulo);
        booFallo = true;
    }
}

QString strMacTexto(const Coleccion& p_Mac, const QString& p_strClave, bool& p_booEsta) {
    // A missing field and an empty one both give an empty text, so a caller that must tell them
    // apart has to look at p_booEsta.
    const Variante* v = p_Mac.pItem(p_strClave);
    p_booEsta = v != nullptr;
    return v ? v->strCStr() : QString();
}

Moneda curLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const Coleccion& p_Rec) {
    // Without the object manager the caller gets the amount as it is built by default, and no
    // message.
    Moneda m;
    if (goGestorObjetos) goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, m, p_Rec);
    return m;
}

// The text of one of the program's messages.
QString strMensaje(const char* szGrupo, int32_t lngNumero, const QString& strIdioma) {
    return ObtenerMensaje(QLatin1String(szGrupo), lngNumero, strIdioma);
}

// A field of the line that its property cannot hold, in the user's language.
QString strValorNoValido(int32_t lngMensaje, const QString& strPropiedad, const QString& strTexto,
                         const QString& strIdioma) {
    return strMensaje("IMPORTAR", lngMensaje, strIdioma) + QStringLiteral(": ") + strPropiedad +
           QStringLiteral(" = '") + strTexto + u'\'';
}

// How many decimal digits a number has (0 has none).
int32_t lngCifras(uint64_t n) {
    // Counts the divisions by ten until nothing is left: 1205 goes to 120, 12, 1 and 0, which
    // makes 4. As zero has no digits, an amount below one counts only its decimals.
    int32_t l = 0;
    for (; n > 0; n /= 10)
        ++l;
    return l;
}

void Anotar(Coleccion& p_colErrores, const QString& p_strTexto) {
    p_colErrores.booAgregar(Variante(p_strTexto));
}

void MarcarConErrores(Coleccion& p_Mac) {
    const Variante s(QStringLiteral("S"));
    // A mark already there is overwritten, so marking the same line twice leaves a single entry.
    if (p_Mac.booExiste(strCON_ERRORES))
        p_Mac.booAsignar(strCON_ERRORES, s);
    else
        p_Mac.booAgregar(s, strCON_ERRORES);
}

} // namespace

clsImportador::clsImportador() = default;

clsImportador::~clsImportador() {
    // A pass that did not reach its last call keeps nothing: the savepoint goes first, then the
    // pass's transaction.
    m_transRetenedor.reset();
    m_transImportacion.reset();
}

// ---------------------------------------------------------------- Keys and typing

bool clsImportador::booClavesFijas(const QString& p_strTitulo) {
    // Both keys are set together, after both counters proved positive, so a filled NIF key means
    // that the other one is ready too. A counter of 12 gives the key "K_12". goGestorObjetos is
    // used without a test, so the caller must have checked it, as booValidar does.
    if (!m_strClaveNifRetenedor.isEmpty()) return true;
    // The counters the object definitions give the properties are the keys of the line's fields.
    const int32_t lngNif = goGestorObjetos->lngContador(strRETENEDOR, QStringLiteral("NIF"));
    const int32_t lngMarca = goGestorObjetos->lngContador(strPERCEPTOR, QStringLiteral("MARCAGASTOS"));
    if (lngNif <= 0 || lngMarca <= 0) {
        Informar(
            QStringLiteral("Las definiciones de objetos no dan contador a NIF de RETENEDOR o a MARCAGASTOS "
                           "de PERCEPTOR."),
            p_strTitulo);
        return false;
    }
    m_strClaveNifRetenedor = QStringLiteral("K_") + QString::number(lngNif);
    m_strClaveMarcaGastos = QStringLiteral("K_") + QString::number(lngMarca);
    return true;
}

const std::vector<clsImportador::CampoMac>* clsImportador::pCampos(const QString& p_strObjeto) {
    // The field table of an object is built from the definitions at first use and kept in m_campos
    // under its trimmed, upper-case name. Null means that the manager or the definition is
    // missing; that outcome is not kept, so a later call looks again. The pointer reaches into
    // m_campos, so use it before asking for another object's table.
    const QString strObjeto = T::UCase(T::Trim(p_strObjeto));
    const auto it = m_campos.constFind(strObjeto);
    if (it != m_campos.cend()) return &*it;
    if (!goGestorObjetos || !goGestorObjetos->pDefinicion(strObjeto)) return nullptr;
    std::vector<CampoMac> campos;
    Coleccion propiedades;
    goGestorObjetos->ObtenerListaPropiedades(strObjeto, propiedades);
    for (const Variante& v : propiedades) {
        CampoMac c;
        c.strPropiedad = v.strValor();
        const int32_t lngContador = goGestorObjetos->lngContador(strObjeto, c.strPropiedad);
        if (lngContador <= 0) continue; // no field of a line carries it
        c.strClave = QStringLiteral("K_") + QString::number(lngContador);
        const QString strTipo = T::UCase(T::Trim(goGestorObjetos->strTipoMemoria(strObjeto, c.strPropiedad)));
        // Amounts come in two notations, and the property's tag tells which: ImporteFichero is
        // read by curFic_VAL, Importe as plain text with a decimal point.
        if (strTipo == u"CUR")
            c.tipo = booTagImporte(goGestorObjetos->strTag(strObjeto, c.strPropiedad))
                         ? CampoMac::Tipo::ImporteFichero
                         : CampoMac::Tipo::Importe;
        else if (strTipo == u"STR")
            c.tipo = CampoMac::Tipo::Texto;
        else if (strTipo == u"LNG")
            c.tipo = CampoMac::Tipo::Entero;
        else
            continue; // keeps its default
        // What the program's own field holds, as its windows and the returns made of it take it.
        c.lngNumero = std::max<int32_t>(0, goGestorObjetos->lngNumero(strObjeto, c.strPropiedad));
        // Text is limited by its length alone, so it needs neither value. The sign matters to both
        // kinds of number, the decimals only to amounts, where booTipar adds them to the digits it
        // counts.
        if (c.tipo != CampoMac::Tipo::Texto) {
            c.booNegativo = goGestorObjetos->booAdmiteNegativo(strObjeto, c.strPropiedad);
            if (c.tipo != CampoMac::Tipo::Entero)
                c.intDecimales =
                    std::max<int16_t>(0, goGestorObjetos->intDecimales(strObjeto, c.strPropiedad));
        }
        campos.push_back(std::move(c));
    }
    return &*m_campos.insert(strObjeto, std::move(campos));
}

bool clsImportador::booObtenerObjetoDesdeMAC(const Coleccion& p_Mac, Coleccion& p_Registro,
                                             const QString& p_strObjeto) {
    // Wraps booTipar for callers that keep no list of misfits: each one is told on its own and
    // makes the result false. The values that did fit are in p_Registro all the same.
    QStringList lstNoCaben;
    const bool booBien = booTipar(p_Mac, p_Registro, p_strObjeto, lstNoCaben);
    for (const QString& s : std::as_const(lstNoCaben))
        Informar(s, strTIT_MAC);
    return booBien && lstNoCaben.isEmpty();
}

bool clsImportador::booTipar(const Coleccion& p_Mac, Coleccion& p_Registro, const QString& p_strObjeto,
                             QStringList& p_lstNoCaben) {
    // Types the line's text fields into p_Registro and keeps two kinds of trouble apart. Text that
    // is no number is told at once and makes the result false. A readable value that is too long,
    // too large or wrongly negative only goes into p_lstNoCaben, so a true result does not mean
    // that every value was stored: callers must look at the list as well. In both cases the
    // property keeps what it held and the loop goes on.
    bool booFallo = false;
    Paso(strTIT_MAC, booFallo, [&] {
        const std::vector<CampoMac>* campos = pCampos(p_strObjeto);
        if (!campos) {
            Informar(QStringLiteral("No existe la definición del objeto '") + p_strObjeto + u'\'',
                     strTIT_MAC);
            return false;
        }
        bool booBien = true;
        for (const CampoMac& c : *campos) {
            // A field that the line does not carry is passed over, so the property keeps the value
            // the caller's record came with, such as the default given by Nuevo.
            const Variante* pTexto = p_Mac.pItem(c.strClave);
            if (!pTexto) continue;
            const QString strTexto = pTexto->strCStr();
            Variante valor;
            // Digits (decimals included) of the number read, and whether it is below zero.
            int32_t lngDigitos = 0;
            bool booNegativo = false;
            switch (c.tipo) {
            case CampoMac::Tipo::Texto:
                valor = Variante(strTexto);
                break;
            case CampoMac::Tipo::Entero: {
                int32_t n = 0;
                if (!T::booValLong(strTexto, n)) {
                    Informar(strValorNoValido(46, c.strPropiedad, strTexto, strIdioma), strTIT_MAC);
                    booBien = false;
                    // Inside the switch, continue ends this turn of the loop: a value that could
                    // not be read reaches neither the limit checks nor AsignarValor.
                    continue;
                }
                valor = Variante(n);
                // Widened to 64 bits before the sign is turned, because the lowest 32-bit value
                // has no positive counterpart: -2147483648 becomes 2147483648, with 10 digits.
                lngDigitos = lngCifras(static_cast<uint64_t>(n < 0 ? -static_cast<int64_t>(n) : n));
                booNegativo = n < 0;
                break;
            }
            case CampoMac::Tipo::ImporteFichero:
            case CampoMac::Tipo::Importe: {
                Moneda m;
                if (c.tipo == CampoMac::Tipo::ImporteFichero) {
                    m = BFG_FOR::curFic_VAL(strTexto, QStringLiteral("E"));
                } else {
                    // One rule whatever the machine's settings: "." separates the decimals.
                    const QString s = T::Trim(strTexto);
                    // Blank text is not an error: m stays as it was built and is stored like that.
                    // Only text that holds something unreadable is reported.
                    if (!s.isEmpty() && !Moneda::booDesdeTextoRedondeado(s, m)) {
                        Informar(strValorNoValido(47, c.strPropiedad, strTexto, strIdioma), strTIT_MAC);
                        booBien = false;
                        continue;
                    }
                }
                valor = Variante(m);
                // The property's decimals count in full, whatever the text showed: with two
                // decimals both 1234.56 and 1234 count 4 + 2 = 6 digits, and 0.56 counts 0 + 2.
                const int64_t lngEnteros = m.lngParteEntera();
                // The integer part's digits and the decimals the property keeps.
                lngDigitos = lngCifras(static_cast<uint64_t>(lngEnteros < 0 ? -lngEnteros : lngEnteros)) +
                             c.intDecimales;
                // Asked of the amount itself, because the integer part loses the sign of small
                // values: that of -0.56 is 0.
                booNegativo = m.booEsNegativo();
                break;
            }
            }
            // A value the property cannot hold would reach the program, and every return made of
            // it, as another value: it stays out, and the caller says why.
            QString strNoCabe;
            // A limit of 0 means that the definition sets none. The sign is tested before the
            // size, so a negative value with too many digits is reported for its sign. In a
            // property of 6 digits, 1234567 has 7 and stays out.
            if (c.tipo == CampoMac::Tipo::Texto) {
                // Outer blanks do not count towards the length, although valor carries the text as
                // the line gave it.
                const qsizetype lngLargo = T::TrimVista(strTexto).size();
                if (c.lngNumero > 0 && lngLargo > c.lngNumero)
                    strNoCabe = strNoCabeTexto(52, c, strTexto, p_strObjeto);
            } else if (booNegativo && !c.booNegativo) {
                strNoCabe = strNoCabeTexto(53, c, strTexto, p_strObjeto);
            } else if (c.lngNumero > 0 && lngDigitos > c.lngNumero) {
                strNoCabe = strNoCabeTexto(51, c, strTexto, p_strObjeto);
            }
            if (!strNoCabe.isEmpty()) {
                p_lstNoCaben << strNoCabe;
                continue;
            }
            goGestorObjetos->AsignarValor(p_strObjeto, c.strPropiedad, valor, p_Registro);
        }
        return booBien;
    });
    return !booFallo;
}

QString clsImportador::strNoCabeTexto(int32_t p_lngMensaje, const CampoMac& p_Campo,
                                      const QString& p_strTexto, const QString& p_strObjeto) const {
    // The field is named by its description in the user's language, or by the property's own name
    // where the description is blank. The three values go into one arg call, so a "%1" inside the
    // text that came from the file is not taken for a placeholder.
    QString strCampo = goGestorObjetos->strDescripcion(p_strObjeto, p_Campo.strPropiedad, strIdioma);
    if (T::Trim(strCampo).isEmpty()) strCampo = p_Campo.strPropiedad;
    return strMensaje("IMPORTAR", p_lngMensaje, strIdioma)
        .arg(T::Trim(strCampo), T::Trim(p_strTexto), QString::number(p_Campo.lngNumero));
}

QString clsImportador::strMotivoNoCabe(const char* p_szGrupo, int32_t p_lngGrupo, const QString& p_strNif,
                                       const QStringList& p_lstNoCaben) const {
    // All the misfits of a record become one text, joined by "; ", so the record gives a single
    // reason however many fields are at fault.
    return strMensaje("IMPORTAR", 54, strIdioma)
        .arg(strMensaje(p_szGrupo, p_lngGrupo, strIdioma), T::Trim(p_strNif),
             p_lstNoCaben.join(QStringLiteral("; ")));
}

// ---------------------------------------------------------------- The withholder's records

bool clsImportador::booConjuntoRetenedor(const Coleccion& p_Mac, Coleccion& p_Set, bool p_booTipar,
                                         QStringList& p_lstNoCaben) {
    // Builds the withholder's records in p_Set. A line of exactly two fields is the short form:
    // NIF and name by position, no OTROS record, and typing by key only when p_booTipar asks for
    // it. Any other count is the full form, typed by key into both RETENEDOR and OTROS. The typing
    // calls stand to the left of the &&, so a failure in one does not skip the next and the list
    // of misfits is complete.
    auto ret = std::make_shared<Coleccion>();
    Nuevo(strRETENEDOR, *ret);
    Poner(p_Set, strRETENEDOR, ret);
    const bool booCorta = p_Mac.Count() == 2;
    bool booBien = true;
    if (!booCorta || p_booTipar) booBien = booTipar(p_Mac, *ret, strRETENEDOR, p_lstNoCaben) && booBien;
    if (!booCorta) {
        auto otros = std::make_shared<Coleccion>();
        Nuevo(strOTROS, *otros);
        Poner(p_Set, strOTROS, otros);
        booBien = booTipar(p_Mac, *otros, strOTROS, p_lstNoCaben) && booBien;
    }
    return booDarFormatoRetenedor(p_Mac, p_Set, booCorta) && booBien;
}

const clsImportador::Retenedor& clsImportador::RetenedorDe(const std::shared_ptr<Coleccion>& p_Mac) {
    // Keeps the records of the last withholder asked for, so that its recipients share one typing
    // of its line. Lines are told apart by the identity of the collection, not by its contents: a
    // field changed later is not noticed. Holding the pointer in the entry keeps that collection
    // alive, so another line cannot turn up at the same address. The reference returned lasts
    // until a call with a different line or until AntesDeImportar drops the entry.
    if (!m_retenedor || m_retenedor->mac != p_Mac) {
        auto r = std::make_unique<Retenedor>();
        r->mac = p_Mac;
        if (p_Mac) {
            r->booFormato = booConjuntoRetenedor(*p_Mac, r->set, false, r->lstNoCaben);
            if (const auto ret = Registro(r->set, strRETENEDOR))
                r->strNif = strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret);
        }
        m_retenedor = std::move(r);
    }
    return *m_retenedor;
}

bool clsImportador::booDarFormatoRetenedor(const Coleccion& p_Mac, Coleccion& p_Set, bool p_booFormaCorta) {
    bool booFallo = false;
    const auto ret = Registro(p_Set, strRETENEDOR);
    if (!ret) {
        Informar(QStringLiteral("No hay registro del retenedor."), strTIT_RETENEDOR);
        return false;
    }
    if (p_booFormaCorta) {
        Paso(strTIT_RETENEDOR, booFallo, [&] {
            // Items count from 1: the first field is the NIF, the second the name. The short form
            // ends after these two, so TIPO_CONTACTO and TIPO keep the values the record already
            // had.
            const QString strNif = p_Mac.Item(1).strCStr();
            booAsignar(strRETENEDOR, QStringLiteral("NIF"), Variante(strNif), *ret);
            booAsignar(strRETENEDOR, QStringLiteral("NOMBRE"),
                       Variante(strFormatearNombre(T::Trim(p_Mac.Item(2).strCStr()), strNif)), *ret);
            return true;
        });
        return !booFallo;
    }
    // The steps below run one after another even if one fails, so the record comes out as complete
    // as it can while the result is still false. strContacto and strNombre are filled by the first
    // two steps and compared in the third, so their order matters.
    const QString strNif = strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret);
    QString strContacto;
    QString strNombre;
    Paso(strTIT_RETENEDOR, booFallo, [&] {
        strContacto =
            strFormatearNombre(strLeer(strRETENEDOR, QStringLiteral("NOM_CONTACTO"), *ret), strNIF_CONTACTO);
        booAsignar(strRETENEDOR, QStringLiteral("NOM_CONTACTO"), Variante(strContacto), *ret);
        return true;
    });
    Paso(strTIT_RETENEDOR, booFallo, [&] {
        strNombre = strFormatearNombre(strLeer(strRETENEDOR, QStringLiteral("NOMBRE"), *ret), strNif);
        booAsignar(strRETENEDOR, QStringLiteral("NOMBRE"), Variante(strNombre), *ret);
        return true;
    });
    Paso(strTIT_RETENEDOR, booFallo, [&] {
        // The contact's type follows from comparing formatted names: equal to the withholder's own
        // name gives "R", equal to the submitter's contact gives "P", anything else "O". The
        // submitter is looked up only when the first comparison fails. If that contact cannot be
        // had, "O" is stored and the step still counts as failed.
        QString strTipo = QStringLiteral("R");
        bool booBien = true;
        if (strNombre != strContacto) {
            QString strPresentador;
            booBien = booContactoPresentador(strPresentador);
            strTipo = booBien && strPresentador == strContacto ? QStringLiteral("P") : QStringLiteral("O");
        }
        booAsignar(strRETENEDOR, QStringLiteral("TIPO_CONTACTO"), Variante(strTipo), *ret);
        return booBien;
    });
    Paso(strTIT_RETENEDOR, booFallo, [&] {
        const auto otros = Registro(p_Set, strOTROS);
        if (!otros) return false;
        // COMPLEMENTARIA is looked at first, so a line with both marks becomes "C"; one with
        // neither stays "N".
        QString strTipo = QStringLiteral("N");
        if (strLeer(strOTROS, QStringLiteral("COMPLEMENTARIA"), *otros) == u"C")
            strTipo = QStringLiteral("C");
        else if (strLeer(strOTROS, QStringLiteral("SUSTITUTIVA"), *otros) == u"S")
            strTipo = QStringLiteral("S");
        booAsignar(strRETENEDOR, QStringLiteral("TIPO"), Variante(strTipo), *ret);
        return true;
    });
    return !booFallo;
}

bool clsImportador::booContactoPresentador(QString& p_strContacto) {
    // The flag is set before the query, so a failed read or an empty table is tried and told once.
    // Later calls then return false with an empty text and no further message. Only the first row
    // of the table counts.
    if (!m_booContactoLeido) {
        // Exclusive access is held for the whole import: the submitter cannot change meanwhile.
        m_booContactoLeido = true;
        std::vector<QStringList> filas;
        if (SentenciasRegistro::booConsultar(QStringLiteral("SELECT NOM_CONTACTO FROM PRESENTADOR"), {},
                                             filas, strTIT_RETENEDOR)) {
            if (filas.empty())
                Informar(QStringLiteral("No hay datos del presentador."), strTIT_RETENEDOR);
            else
                m_strContactoPresentador = strFormatearNombre(filas.front().value(0), strNIF_PRESENTADOR);
        }
    }
    p_strContacto = m_strContactoPresentador.value_or(QString());
    return m_strContactoPresentador.has_value();
}

bool clsImportador::booExisteRetenedor(const QString& p_strNif) {
    const QString strNif = T::UCase(T::Trim(p_strNif));
    // Remembers the answer for a single NIF, the last one asked for, which suits recipients that
    // follow their withholder. The answer holds only while nothing is saved: AntesDeImportar drops
    // it, and the import pass asks ExisteRetenedor directly.
    if (!m_booExiste || m_strNifExiste != strNif) {
        m_strNifExiste = strNif;
        m_booExiste = ExisteRetenedor(strNif);
    }
    return *m_booExiste;
}

// ---------------------------------------------------------------- The recipient's records

bool clsImportador::booTiparPerceptor(const Coleccion& p_Mac, Coleccion& p_Set, QStringList& p_lstNoCaben) {
    // One line fills two records: PERCEPTOR, the one that is saved, and REG_PERCEPTOR, which holds
    // the fields from which booDarFormatoPerceptor works out the NIF, the name and the province.
    // Both are placed in p_Set before any typing, so a caller finds them even when the result is
    // false, and the misfits of both go into the same list.
    auto per = std::make_shared<Coleccion>();
    Nuevo(strPERCEPTOR, *per);
    Poner(p_Set, strPERCEPTOR, per);
    auto reg = std::make_shared<Coleccion>();
    Nuevo(strREG_PERCEPTOR, *reg);
    Poner(p_Set, strREG_PERCEPTOR, reg);
    const bool booBien = booTipar(p_Mac, *per, strPERCEPTOR, p_lstNoCaben);
    return booTipar(p_Mac, *reg, strREG_PERCEPTOR, p_lstNoCaben) && booBien;
}

bool clsImportador::booDarFormatoPerceptor(Coleccion& p_Set, bool& p_booNombreRep) {
    bool booFallo = false;
    // Tells the caller where the name was stored: NOMBRE_REP when true, NOMBRE when false.
    // booValidarPerceptor needs it to label the recipient in the error tree.
    p_booNombreRep = false;
    const auto per = Registro(p_Set, strPERCEPTOR);
    const auto reg = Registro(p_Set, strREG_PERCEPTOR);
    if (!per || !reg) {
        Informar(QStringLiteral("No hay registro del perceptor."), strTIT_PERCEPTOR);
        return false;
    }
    Paso(strTIT_PERCEPTOR, booFallo, [&] {
        // NIF_PER goes before NIF_REP: with the first filled COD_REP is "0", with only the second
        // it is "1". The name goes to NOMBRE_REP in the second case, and in the first one only if
        // MARCA_REP is "S"; a definition without that property counts as no mark. With neither NIF
        // the step succeeds and leaves the NIF as it was, and booValidarPerceptor refuses the
        // recipient if it is blank.
        const QString strNifPer = T::Trim(strLeer(strREG_PERCEPTOR, QStringLiteral("NIF_PER"), *reg));
        const QString strNifRep = T::Trim(strLeer(strREG_PERCEPTOR, QStringLiteral("NIF_REP"), *reg));
        if (strNifPer.isEmpty() && strNifRep.isEmpty()) return true;
        // The mark, where the definition has it, says the named one is represented.
        QString strMarcaRep;
        if (const auto* def = goGestorObjetos ? goGestorObjetos->pDefinicion(strPERCEPTOR) : nullptr;
            def && def->Propiedades().booExiste(QStringLiteral("MARCA_REP")))
            strMarcaRep = strLeer(strPERCEPTOR, QStringLiteral("MARCA_REP"), *per);
        QString strNif;
        QString strCodigo;
        if (!strNifPer.isEmpty()) {
            strNif = strNifPer;
            p_booNombreRep = T::UCase(T::Trim(strMarcaRep)) == u"S";
            strCodigo = QStringLiteral("0");
        } else {
            strNif = strNifRep;
            p_booNombreRep = true;
            strCodigo = QStringLiteral("1");
        }
        booAsignar(strPERCEPTOR, QStringLiteral("NIF"), Variante(strNif), *per);
        const QString strNombre =
            strFormatearNombre(strLeer(strREG_PERCEPTOR, QStringLiteral("NOMBRE"), *reg), strNif);
        booAsignar(strPERCEPTOR, p_booNombreRep ? QStringLiteral("NOMBRE_REP") : QStringLiteral("NOMBRE"),
                   Variante(strNombre), *per);
        booAsignar(strPERCEPTOR, QStringLiteral("COD_REP"), Variante(strCodigo), *per);
        return true;
    });
    Paso(strTIT_PERCEPTOR, booFallo, [&] {
        const QString strCodigo = strLeer(strREG_PERCEPTOR, QStringLiteral("PROVINCIA_COD"), *reg);
        const auto lista = Lista(QStringLiteral("PROVINCIAS"));
        if (!lista) return false;
        // The list stays as it is for the whole import: each code is looked up once.
        int32_t lngCodigo = static_cast<int32_t>(T::Val(strCodigo));
        // The key joins the language and the number read from the code, so "8" and "08" share one
        // entry, while a change of language looks the name up again. PROVINCIA_COD itself is
        // stored as the line wrote it.
        const QString strClave = strIdioma + u'|' + QString::number(lngCodigo);
        auto it = m_provincias.constFind(strClave);
        if (it == m_provincias.cend()) {
            QString strProvincia;
            bool booCorrecta = false;
            // A code that the list does not have, or a failed lookup, gives a blank province. That
            // result is kept too, and the step does not fail because of it.
            if (!goValidaciones ||
                !goValidaciones->booValidarProvincia(*lista, strProvincia, booCorrecta, strIdioma, lngCodigo,
                                                     true) ||
                !booCorrecta)
                strProvincia.clear();
            it = m_provincias.insert(strClave, strProvincia);
        }
        booAsignar(strPERCEPTOR, QStringLiteral("PROVINCIA_COD"), Variante(strCodigo), *per);
        booAsignar(strPERCEPTOR, QStringLiteral("PROVINCIA"), Variante(*it), *per);
        return true;
    });
    Paso(strTIT_PERCEPTOR, booFallo, [&] {
        bool booBien = true;
        for (const auto& [szSigno, szImporte] :
             {std::pair{"SIGNO_PERC_INT", "IMP_PERC_INT"}, std::pair{"SIGNO_PERC_ESP", "VAL_PERC_ESP"}}) {
            // The line gives sign and amount apart: with "N", 150.00 is stored as -150.00, and any
            // other sign leaves the amount alone. This turns the amount in place, so formatting
            // the same record a second time would turn it back. An amount that cannot be negated
            // keeps its value and makes the step fail, after the other one has had its turn.
            if (T::UCase(T::Trim(strLeer(strPERCEPTOR, QLatin1String(szSigno), *per))) != u"N") continue;
            Moneda m;
            if (!curLeer(strPERCEPTOR, QLatin1String(szImporte), *per).booNegar(m)) {
                booBien = false;
                continue;
            }
            booAsignar(strPERCEPTOR, QLatin1String(szImporte), Variante(m), *per);
        }
        return booBien;
    });
    return !booFallo;
}

bool clsImportador::booTestErrorSS(const QString& p_strObjeto, const Coleccion& p_Perceptor) {
    // Reports a recipient with a positive IMP_PERC_INT, no GAS_SEG_SOC and key "A" or "M", whose
    // EJ_DEVENGO is 0 or not before lngEJERCICIO: 0 and 2005 are reported, 2004 is not. It must
    // run after booDarFormatoPerceptor, because an amount marked "N" is still positive until then.
    // A failed read counts as nothing to report.
    if (T::UCase(T::Trim(p_strObjeto)) != strPERCEPTOR) return false;
    bool booResultado = false;
    bool booFallo = false;
    Paso(strTIT_SS, booFallo, [&] {
        const QString strClave = T::Trim(strLeer(strPERCEPTOR, QStringLiteral("CLAVE_PER"), p_Perceptor));
        const int32_t lngDevengo = lngLeer(strPERCEPTOR, QStringLiteral("EJ_DEVENGO"), p_Perceptor);
        booResultado = curLeer(strPERCEPTOR, QStringLiteral("IMP_PERC_INT"), p_Perceptor) > Moneda::Cero() &&
                       curLeer(strPERCEPTOR, QStringLiteral("GAS_SEG_SOC"), p_Perceptor).booEsCero() &&
                       (strClave == u"A" || strClave == u"M") &&
                       (lngDevengo == 0 || lngDevengo >= lngEJERCICIO);
        return true;
    });
    return booResultado && !booFallo;
}

bool clsImportador::booValoresDefectoPerceptor(const QString& p_strObjeto, Coleccion& p_Perceptor) {
    // Run by the import pass just before saving, so the check has seen the values as the line gave
    // them. A blank DISCAPACIDAD becomes "0", and a CEUTAMELILLA above 1 becomes 0. Objects other
    // than the recipient are left alone and count as done.
    if (T::UCase(T::Trim(p_strObjeto)) != strPERCEPTOR) return true;
    bool booFallo = false;
    Paso(QString(), booFallo, [&] {
        if (T::Trim(strLeer(strPERCEPTOR, QStringLiteral("DISCAPACIDAD"), p_Perceptor)).isEmpty())
            booAsignar(strPERCEPTOR, QStringLiteral("DISCAPACIDAD"), Variante(QStringLiteral("0")),
                       p_Perceptor);
        if (lngLeer(strPERCEPTOR, QStringLiteral("CEUTAMELILLA"), p_Perceptor) > 1)
            booAsignar(strPERCEPTOR, QStringLiteral("CEUTAMELILLA"), Variante(int32_t{0}), p_Perceptor);
        return true;
    });
    return !booFallo;
}

// ---------------------------------------------------------------- Analysis

void clsImportador::CargarFormato(QString& p_strFicheroFormato) {
    (void)p_strFicheroFormato;
}

bool clsImportador::booIdentificarRegistrosEspeciales(QString& p_strReg, QString& p_strFormato,
                                                      bool p_booFtopersonalizado,
                                                      QString& p_strFicheroFormato) {
    (void)p_strReg;
    (void)p_strFormato;
    (void)p_booFtopersonalizado;
    (void)p_strFicheroFormato;
    // No record is singled out as special, and none of the arguments is changed.
    return true;
}

void clsImportador::AgregarNoImportable(const QString& p_strTexto, const QString& p_strEntidad,
                                        const QString& p_strClave, const QString& p_strClavePadre,
                                        clsGesImportacion& p_objGesImp) {
    // Only a withholder gets its node here, with two groups under it: the key "R1" gives "R1_PER"
    // and "R1_GAS". booValidarPerceptor builds its parent key with the same "_PER", so the two
    // places must change together. The tree only shows what was found, so a failure while filling
    // it is dropped and the check goes on.
    try {
        if (T::UCase(T::Trim(p_strEntidad)) != strRETENEDOR) return;
        const auto arbol = p_objGesImp.objArbolErrores();
        if (!arbol) return;
        arbol->AgregarGrupo(p_strTexto, p_strClave, p_strClavePadre, true, strINFORMATIVO);
        arbol->AgregarGrupo(strMensaje("GRP", 3, strIdioma) + strSEPARADOR,
                            p_strClave + QStringLiteral("_PER"), p_strClave, true, strGRUPO);
        arbol->AgregarGrupo(strMensaje("GRP", 5, strIdioma) + strSEPARADOR,
                            p_strClave + QStringLiteral("_GAS"), p_strClave, true, strGRUPO);
    } catch (...) {
    }
}

// Checks one line of the file; false means that the record has faults or that a step failed.
// p_booRechazar and p_booExiste are only set to true on this path and not cleared, so the caller
// must bring them in as false. A refused record is not a failure in itself: several refusals
// return true. An object of another name is told in a message box and does not make the result
// false.
bool clsImportador::booValidar(Coleccion& p_Datos, const QString& p_strObjeto, clsGesImportacion& p_objGestor,
                               QString& p_strClave, QString& p_strClavePadre, bool& p_booRechazar,
                               bool& p_booExiste, Coleccion& p_colModificaciones) {
    const QString strObjeto = T::UCase(T::Trim(p_strObjeto));
    bool booFallo = false;
    bool booCorrecto = true;
    Paso(strTIT_VALIDAR, booFallo, [&] {
        // Tested once here, because the two checks below use the three managers without asking
        // again.
        if (!goGestorObjetos || !goValidaciones || !goGestorErrores) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO),
                     strTIT_VALIDAR);
            return false;
        }
        if (!booClavesFijas(strTIT_VALIDAR)) return false;
        if (strObjeto == strRETENEDOR) {
            booCorrecto = booValidarRetenedor(p_Datos, p_objGestor, p_strClave, p_strClavePadre,
                                              p_booRechazar, p_booExiste, p_colModificaciones);
        } else if (strObjeto == strPERCEPTOR) {
            booCorrecto = booValidarPerceptor(p_Datos, p_objGestor, p_strClave, p_strClavePadre,
                                              p_booRechazar, p_booExiste, p_colModificaciones);
        } else {
            Plataforma::MsgBox(QStringLiteral("Objeto no reconocido"), Plataforma::BotonesDialogo::Aceptar,
                               Plataforma::IconoDialogo::Ninguno, gstrTITULO);
        }
        return true;
    });
    return booCorrecto && !booFallo;
}

bool clsImportador::booErroresNodo(clsGesImportacion& p_objGestor, const QString& p_strClave,
                                   Coleccion& p_colModificaciones, bool p_booValidado,
                                   ZJ05_GESERR::clsListaErrores* p_Lista) {
    // Hangs the record's modifications and the check's errors on the node p_strClave, and returns
    // true only when there are neither. A failed check counts even if there is no list or no tree
    // to show it in, so the result does not depend on what could be displayed.
    const auto arbol = p_objGestor.objArbolErrores();
    bool booErrores = !p_colModificaciones.booVacia();
    if (arbol) arbol->AgregarColeccionErrores(p_strClave, p_colModificaciones);
    if (!p_booValidado) {
        booErrores = true;
        Coleccion colErrores;
        if (p_Lista && booObtenerColeccion(*p_Lista, strIdioma, colErrores) && arbol)
            arbol->AgregarColeccionErrores(p_strClave, colErrores);
    }
    return !booErrores;
}

bool clsImportador::booValidarRetenedor(Coleccion& p_Datos, clsGesImportacion& p_objGestor,
                                        const QString& p_strClave, const QString& p_strClavePadre,
                                        bool& p_booRechazar, bool& p_booExiste,
                                        Coleccion& p_colModificaciones) {
    const auto mac = Registro(p_Datos, strRETENEDOR);
    if (!mac) {
        Informar(QStringLiteral("No están los datos del retenedor."), strTIT_VALIDAR);
        return false;
    }
    // The typed records come from RetenedorDe, so the recipients that follow find them ready. A
    // blank NIF refuses the record and, at the end, also sets booRechazarTodo. A value that does
    // not fit refuses this withholder only, which is why that branch returns before the flag is
    // reached.
    const Retenedor& r = RetenedorDe(mac);
    const auto ret = Registro(r.set, strRETENEDOR);
    if (!ret) return false;
    bool booFallo = false;
    if (T::Trim(r.strNif).isEmpty()) {
        p_booRechazar = true;
    } else if (!r.lstNoCaben.isEmpty()) {
        // Refused alone: the rest of the file is another record's. Its recipients follow it out.
        p_booRechazar = true;
        strMotivoRechazo = strMotivoNoCabe("GRP", 2, r.strNif, r.lstNoCaben);
        return true;
    } else {
        AgregarNoImportable(strMensaje("GRP", 2, strIdioma) + strSEPARADOR +
                                strLeer(strRETENEDOR, QStringLiteral("NOMBRE"), *ret),
                            strRETENEDOR, p_strClave, p_strClavePadre, p_objGestor);
        const auto lista = goGestorErrores->objCrearListaErrores();
        const bool booValidado = lista && goValidaciones->booValidarRetenedor(*ret, strIdioma, *lista);
        if (!lista) booFallo = true;
        if (!booErroresNodo(p_objGestor, p_strClave, p_colModificaciones, booValidado, lista.get())) {
            booFallo = true;
            MarcarConErrores(*mac);
        }
        if (booExisteRetenedor(r.strNif)) p_booExiste = true;
    }
    if (p_booRechazar) booRechazarTodo = true;
    return !booFallo;
}

bool clsImportador::booValidarPerceptor(Coleccion& p_Datos, clsGesImportacion& p_objGestor,
                                        const QString& p_strClave, const QString& p_strClavePadre,
                                        bool& p_booRechazar, bool& p_booExiste,
                                        Coleccion& p_colModificaciones) {
    const auto mac = Registro(p_Datos, strPERCEPTOR);
    const auto macRet = Registro(p_Datos, strRETENEDOR);
    if (!mac || !macRet) {
        Informar(QStringLiteral("No están los datos del perceptor y de su retenedor."), strTIT_VALIDAR);
        return false;
    }
    bool booFallo = false;
    Coleccion set;
    QStringList lstNoCaben;
    // Kept apart from booFallo: a recipient that was not fully converted is still checked, and
    // booConvertido only decides whether its record is handed on to the import.
    bool booConvertido = booTiparPerceptor(*mac, set, lstNoCaben);
    const auto per = Registro(set, strPERCEPTOR);
    if (!per) return false;

    // A recipient of another withholder is no error: it is left out, and the log says why.
    bool booEstaRet = false;
    bool booEstaPer = false;
    // The recipient's line carries its withholder's NIF under the same key as the withholder's own
    // line, so one key reads both. Trimming and upper case let "b1 " match "B1".
    const QString strNifRet = T::UCase(T::Trim(strMacTexto(*macRet, m_strClaveNifRetenedor, booEstaRet)));
    const QString strNifPer = T::UCase(T::Trim(strMacTexto(*mac, m_strClaveNifRetenedor, booEstaPer)));
    if (!booEstaRet || !booEstaPer)
        Informar(QStringLiteral("No está el NIF del retenedor (") + m_strClaveNifRetenedor + u')',
                 strTIT_VALIDAR);
    // A line without the NIF is refused as well, but then strMotivoRechazo is left alone, since
    // there are no two values to compare.
    if (!booEstaRet || !booEstaPer || strNifRet != strNifPer) {
        if (booEstaRet && booEstaPer)
            strMotivoRechazo = strMensaje("IMPORTAR", 48, strIdioma).arg(strNifPer, strNifRet);
        p_booRechazar = true;
        return true;
    }

    bool booNombreRep = false;
    booConvertido = booDarFormatoPerceptor(set, booNombreRep) && booConvertido;
    // The NIF is known only after the formatting above. The test for misfits waits until after
    // this one because its text names the recipient by that NIF.
    if (T::Trim(strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per)).isEmpty()) {
        p_booRechazar = true;
        return true;
    }
    if (!lstNoCaben.isEmpty()) {
        p_booRechazar = true;
        strMotivoRechazo =
            strMotivoNoCabe("GRP", 4, strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per), lstNoCaben);
        return true;
    }

    if (booTestErrorSS(strPERCEPTOR, *per)) {
        // The first recipient that needs it raises the question, and the answer is kept for those
        // that follow. The flag is set before asking, so a question that ends in an exception is
        // not asked again and the expenses stay unmarked.
        if (!m_booPreguntaGastosRealizada) {
            m_booPreguntaGastosRealizada = true;
            m_booMarcarGastos = false;
            if (p_objGestor.PreguntaSiNo(strMensaje("PAN", 54, strIdioma)) == lngSI) m_booMarcarGastos = true;
        }
        if (m_booMarcarGastos) {
            // The mark goes into the record, which the validation below reads, and also into the
            // line's fields: a recipient that the import has to type again would lose it
            // otherwise.
            booAsignar(strPERCEPTOR, QStringLiteral("MARCAGASTOS"), Variante(QStringLiteral("S")), *per);
            // Every line carries the mark: the answer is its value, kept for the import pass.
            const Variante s(QStringLiteral("S"));
            if (mac->booExiste(m_strClaveMarcaGastos) ? !mac->booAsignar(m_strClaveMarcaGastos, s)
                                                      : !mac->booAgregar(s, m_strClaveMarcaGastos))
                booFallo = true;
        }
    }

    const Retenedor& r = RetenedorDe(macRet);
    const auto ret = Registro(r.set, strRETENEDOR);
    if (!ret) return false;
    if (booExisteRetenedor(r.strNif)) p_booExiste = true;
    const auto lista = goGestorErrores->objCrearListaErrores();
    const bool booValidado = lista && goValidaciones->booValidarPerceptor(*per, *ret, strIdioma, *lista);
    if (!lista) booFallo = true;
    // The record goes with the line's fields to the import, which saves it as checked here: the
    // fields are typed once. One whose typing or formatting failed is typed again there, as
    // anything else would save it unannounced.
    if (booConvertido) {
        // A line checked a second time replaces the record kept from the first time.
        if (mac->booExiste(strREGISTRO_PERCEPTOR))
            mac->booAsignar(strREGISTRO_PERCEPTOR, Variante(per));
        else
            mac->booAgregar(Variante(per), strREGISTRO_PERCEPTOR);
    }
    // Only a recipient with something to show gets its line in the tree: the error window leaves
    // out the lines that hold nothing, and a line for each recipient of a large file would be
    // kept to the end.
    if (booValidado && p_colModificaciones.booVacia()) return !booFallo;
    // The recipient's node is created before booErroresNodo hangs anything on its key. Its parent
    // is the "_PER" group that AgregarNoImportable made for the withholder.
    if (const auto arbol = p_objGestor.objArbolErrores())
        arbol->AgregarGrupo(
            strMensaje("GRP", 4, strIdioma) + strSEPARADOR +
                strLeer(strPERCEPTOR, booNombreRep ? QStringLiteral("NOMBRE_REP") : QStringLiteral("NOMBRE"),
                        *per),
            p_strClave, p_strClavePadre + QStringLiteral("_PER"), true, strINFORMATIVO);
    if (!booErroresNodo(p_objGestor, p_strClave, p_colModificaciones, booValidado, lista.get()))
        booFallo = true;
    // Reached only by a recipient with errors or modifications, as the others have returned above.
    // The mark makes the import add message 50 once the recipient is saved.
    MarcarConErrores(*mac);
    return !booFallo;
}

// ---------------------------------------------------------------- Import

void clsImportador::AntesDeImportar(ZJ05_GESIMPORTACION::F_IMPORTAR& p_Objeto) {
    (void)p_Objeto;
    // What the analysis learnt of the database may change from here on.
    m_booExiste.reset();
    m_retenedor.reset();
    // What an earlier pass left open is dropped without being confirmed, the savepoint before the
    // transaction around it. The fields below are cleared with it, so the same object can run
    // another pass from the start.
    m_transRetenedor.reset();
    m_transImportacion.reset();
    m_booImportacionPerdida = false;
    m_macRetenedorActual.reset();
    m_strNifActual.clear();
    m_booRetenedorFallido = false;
    m_setReemplazados.clear();
    ZJ05_GESBAS::BaseDatos* dtb = SentenciasRegistro::Dtb();
    if (!dtb) {
        Informar(ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO),
                 strTIT_ANTES);
        // The failure has just been told, so the pass is marked as lost directly: the importable
        // lines that follow return false, and AbandonarImportacion adds no second text for it.
        m_booImportacionPerdida = true;
        return;
    }
    ZJ05_GESBAS::ErrorBD error;
    auto trans = std::make_unique<ZJ05_GESBAS::TransaccionBD>(*dtb, error);
    if (!trans->booActiva()) {
        Informar(error.strDescripcion, strTIT_ANTES);
        m_booImportacionPerdida = true;
        return;
    }
    // Stored only once it is active, so a filled m_transImportacion stands for an open
    // transaction, which the import methods rely on.
    m_transImportacion = std::move(trans);
}

// Saves one line and, when no entity follows, confirms the whole pass. The end is looked at
// outside the Paso, so a last line that fails or throws does not keep the earlier withholders from
// being confirmed. p_strEntidadSiguiente must therefore be blank on the last call: otherwise the
// transaction stays open and is dropped with the object.
bool clsImportador::booImportar(Coleccion& p_Datos, const QString& p_strObjeto,
                                Coleccion& p_colDatosSiguiente, QString& p_strEntidadSiguiente,
                                bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                                Coleccion& p_colErrores) {
    (void)p_colDatosSiguiente;
    (void)p_boolSiguienteTratado;
    const QString strObjeto = T::UCase(T::Trim(p_strObjeto));
    bool booFallo = false;
    bool booResultado = true;
    Paso(strTIT_VALIDAR, booFallo, [&] {
        if (!goGestorObjetos) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO),
                     strTIT_VALIDAR);
            return false;
        }
        if (strObjeto == strRETENEDOR)
            booResultado = booImportarRetenedor(p_Datos, p_booReemplazar, p_booImportable, p_colErrores);
        else if (strObjeto == strPERCEPTOR)
            booResultado = booImportarPerceptor(p_Datos, p_booImportable, p_colErrores);
        else
            Plataforma::MsgBox(QStringLiteral("Objeto no reconocido"), Plataforma::BotonesDialogo::Aceptar,
                               Plataforma::IconoDialogo::Ninguno, gstrTITULO);
        return true;
    });
    // The last entity of the pass keeps what the pass wrote.
    if (T::Trim(p_strEntidadSiguiente).isEmpty() && !booTerminarImportacion(p_colErrores))
        booResultado = false;
    return booResultado && !booFallo;
}

bool clsImportador::booCerrarRetenedor(Coleccion& p_colErrores) {
    // Ends the current withholder: its savepoint is confirmed into the pass's transaction, and the
    // fields that tie recipients to it are cleared. Having no savepoint is normal after a
    // withholder that was refused, undone or not importable, so then only a lost pass gives false.
    // If the confirmation fails, the whole pass is abandoned.
    m_macRetenedorActual.reset();
    m_strNifActual.clear();
    m_booRetenedorFallido = false;
    if (!m_transRetenedor) return !m_booImportacionPerdida;
    ZJ05_GESBAS::ErrorBD error;
    const bool booBien = m_transRetenedor->booConfirmar(error);
    m_transRetenedor.reset();
    if (!booBien) AbandonarImportacion(error.strDescripcion, p_colErrores);
    return booBien;
}

void clsImportador::DeshacerRetenedor(const QString& p_strMotivo, Coleccion& p_colErrores) {
    // Takes back what was written since this withholder's savepoint; those confirmed before it
    // stay. The failed mark makes booImportarPerceptor skip the recipients that follow, so the
    // list gets one entry and not one for each of them. m_strNifActual has to be set by now, as
    // the entry names it.
    if (m_transRetenedor) m_transRetenedor->Deshacer();
    m_transRetenedor.reset();
    m_booRetenedorFallido = true;
    Anotar(p_colErrores, strMensaje("IMPORTAR", 40, strIdioma) + QStringLiteral(" (") +
                             T::Trim(m_strNifActual) + QStringLiteral("): ") + p_strMotivo);
}

void clsImportador::AbandonarImportacion(const QString& p_strDetalle, Coleccion& p_colErrores) {
    // Read before the flag is set, so the reason is noted at the first call only. The savepoint is
    // dropped before the transaction that contains it, and nothing of the pass is kept, not even
    // the withholders already closed.
    const bool booYaDicho = m_booImportacionPerdida;
    m_transRetenedor.reset();
    m_transImportacion.reset();
    m_booImportacionPerdida = true;
    if (booYaDicho) return;
    QString strTexto = strMensaje("IMPORTAR", 45, strIdioma);
    if (!p_strDetalle.isEmpty()) strTexto += u' ' + p_strDetalle;
    Anotar(p_colErrores, strTexto);
}

bool clsImportador::booTerminarImportacion(Coleccion& p_colErrores) {
    // The last withholder's savepoint has to be confirmed before the transaction around it. A
    // second call finds no transaction and returns true unless the pass was lost, as nothing is
    // left to confirm.
    if (!booCerrarRetenedor(p_colErrores)) return false;
    if (!m_transImportacion) return !m_booImportacionPerdida;
    ZJ05_GESBAS::ErrorBD error;
    const bool booBien = m_transImportacion->booConfirmar(error);
    m_transImportacion.reset();
    if (!booBien) AbandonarImportacion(error.strDescripcion, p_colErrores);
    return booBien;
}

bool clsImportador::booImportarRetenedor(Coleccion& p_Datos, bool p_booReemplazar, bool p_booImportable,
                                         Coleccion& p_colErrores) {
    // The withholder before it keeps what it wrote.
    if (!booCerrarRetenedor(p_colErrores) || m_booImportacionPerdida || !m_transImportacion) {
        // Without a lost pass, this is the case of having no transaction at all, as when
        // AntesDeImportar did not run. The pass is declared lost here, so the reason is noted once
        // and the later importable lines return quietly.
        if (!m_booImportacionPerdida) AbandonarImportacion(QString(), p_colErrores);
        return false;
    }
    const auto mac = Registro(p_Datos, strRETENEDOR);
    if (!mac) {
        Informar(QStringLiteral("No están los datos del retenedor."), strTIT_VALIDAR);
        return false;
    }
    Coleccion set;
    QStringList lstNoCaben;
    // The withholder is typed anew from its fields, also in the short form, and the records that
    // RetenedorDe keeps are not used for saving it.
    bool booBien = booConjuntoRetenedor(*mac, set, true, lstNoCaben);
    const auto ret = Registro(set, strRETENEDOR);
    if (!ret) return false;
    const QString strNif = strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret);
    // Set ahead of the returns below, so the recipients that follow are recognised as this
    // withholder's even if it fails or is not imported.
    m_macRetenedorActual = mac;
    m_strNifActual = strNif;
    // No savepoint is opened for a withholder that is not to be imported; those of its recipients
    // that are importable are then saved one by one.
    if (!p_booImportable) return booBien;
    // Nothing of a withholder its records cannot hold as the line gives it, nor of its recipients.
    if (!lstNoCaben.isEmpty()) {
        m_booRetenedorFallido = true;
        Anotar(p_colErrores, strMotivoNoCabe("GRP", 2, strNif, lstNoCaben));
        return false;
    }

    ZJ05_GESBAS::ErrorBD error;
    // Opened while the pass's transaction is active, so it works as a savepoint: undoing it leaves
    // the withholders before it in place. From here on a failure has to go through
    // DeshacerRetenedor, or its partial writes would be confirmed with the next withholder.
    auto trans = std::make_unique<ZJ05_GESBAS::TransaccionBD>(*SentenciasRegistro::Dtb(), error);
    if (!trans->booActiva()) {
        AbandonarImportacion(error.strDescripcion, p_colErrores);
        return false;
    }
    m_transRetenedor = std::move(trans);

    // Asked of the database and not of the remembered answer, because an earlier line of this same
    // pass may have stored the withholder.
    const bool booNuevo = !ExisteRetenedor(strNif);
    if (!booNuevo) {
        // A withholder already stored keeps its own data: the file's fields are not written over
        // it, and the list says so. The import mark and its recipients still go ahead.
        Anotar(p_colErrores,
               strMensaje("CLS", 1, strIdioma) + QStringLiteral(" (") + strNif + QStringLiteral(")"));
    } else {
        Coleccion datosRet;
        Poner(datosRet, strRETENEDOR, ret);
        if (!clsRetenedor().booMEM_BAS(datosRet, true, strIdioma, false)) {
            DeshacerRetenedor(strMensaje("IMPORTAR", 41, strIdioma), p_colErrores);
            return false;
        }
        // A new withholder is saved together with its declaration for the year. If the second save
        // fails the savepoint takes the first one back, so neither remains without the other.
        auto dec = std::make_shared<Coleccion>();
        Nuevo(strDEC_Z83, *dec);
        booAsignar(strDEC_Z83, QStringLiteral("EJERCICIO"), Variante(lngEJERCICIO), *dec);
        Coleccion datosDec;
        Poner(datosDec, strDEC_Z83, dec);
        Poner(datosDec, strRETENEDOR, ret);
        if (!clsDeclaracion().booMEM_BAS(datosDec, false, strIdioma)) {
            DeshacerRetenedor(strMensaje("IMPORTAR", 41, strIdioma), p_colErrores);
            return false;
        }
    }
    if (!ZJ05_GESIMPORTACION::clsGestorMarImpPA().booMarcar(strNif, *SentenciasRegistro::Dtb())) {
        DeshacerRetenedor(strMensaje("IMPORTAR", 42, strIdioma), p_colErrores);
        return false;
    }
    // The recipients stored are replaced by those of the file, once for each withholder: a second
    // occurrence in the file keeps what the first one brought.
    const QString strClaveNif = T::UCase(T::Trim(strNif));
    if (p_booReemplazar && !m_setReemplazados.contains(strClaveNif)) {
        m_setReemplazados.insert(strClaveNif);
        if (ExistePerceptor(strNif)) {
            SentenciasRegistro::Ejecucion e;
            // The saved certificates of the recipients replaced go with their lines.
            if (!SentenciasRegistro::booEjecutarSQL(
                    QStringLiteral("DELETE FROM [PERCEPTOR] WHERE [NIF_RET]=?"), {Variante(strNif)}, true,
                    false, e) ||
                !clsPerceptor::booBorrarCertificadosSinLineas(strNif)) {
                DeshacerRetenedor(strMensaje("IMPORTAR", 43, strIdioma), p_colErrores);
                return false;
            }
        }
    }
    // Saved with the faults its check found: the list says so, as the tree is no longer at hand.
    if (booNuevo && mac->booExiste(strCON_ERRORES))
        Anotar(p_colErrores,
               strMensaje("IMPORTAR", 49, strIdioma) + QStringLiteral(" (") + T::Trim(strNif) + QStringLiteral(")"));
    return booBien;
}

bool clsImportador::booImportarPerceptor(Coleccion& p_Datos, bool p_booImportable, Coleccion& p_colErrores) {
    // A recipient that is not to be imported is no failure, and this is settled before the state
    // of the pass is looked at.
    if (!p_booImportable) return true;
    if (m_booImportacionPerdida || !m_transImportacion) {
        if (!m_booImportacionPerdida) AbandonarImportacion(QString(), p_colErrores);
        return false;
    }
    const auto mac = Registro(p_Datos, strPERCEPTOR);
    const auto macRet = Registro(p_Datos, strRETENEDOR);
    if (!mac || !macRet) {
        Informar(QStringLiteral("No están los datos del perceptor y de su retenedor."), strTIT_VALIDAR);
        return false;
    }
    // The withholder did not come in: nothing of its own either, and no more boxes.
    const bool booDelActual = macRet == m_macRetenedorActual;
    // The current withholder is recognised by the collection itself, not by its NIF, so a second
    // occurrence of the same NIF in the file counts as a different one.
    if (booDelActual && m_booRetenedorFallido) return false;

    // The record as the check typed and formatted it, else typed and formatted now.
    std::shared_ptr<Coleccion> per;
    bool booBien = true;
    // A record handed on by the check is used as it stands. Its signs have been applied already,
    // and booDarFormatoPerceptor would turn the amounts marked "N" back to positive.
    if (auto comprobado = Registro(*mac, strREGISTRO_PERCEPTOR)) {
        // Taken from the fields: saved once; the same fields imported again are typed anew.
        mac->booQuitar(strREGISTRO_PERCEPTOR);
        per = std::move(comprobado);
    } else {
        Coleccion set;
        bool booNombreRep = false;
        QStringList lstNoCaben;
        booBien = booTiparPerceptor(*mac, set, lstNoCaben);
        booBien = booDarFormatoPerceptor(set, booNombreRep) && booBien;
        per = Registro(set, strPERCEPTOR);
        // A value that does not fit leaves out this recipient alone: the savepoint is untouched,
        // so the withholder and its other recipients stay.
        if (per && !lstNoCaben.isEmpty()) {
            Anotar(p_colErrores,
                   strMotivoNoCabe("GRP", 4, strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per), lstNoCaben));
            return false;
        }
    }
    if (!per) return false;
    booBien = booValoresDefectoPerceptor(strPERCEPTOR, *per) && booBien;
    const Retenedor& r = RetenedorDe(macRet);
    const auto ret = Registro(r.set, strRETENEDOR);
    if (!ret) return false;
    Coleccion datos;
    Poner(datos, strPERCEPTOR, per);
    Poner(datos, strRETENEDOR, ret);
    // A recipient of the withholder being imported is saved inside its savepoint, which a failed
    // save undoes whole; one of another withholder is saved alone, in its own savepoint.
    const bool booEnRetenedor = booDelActual && m_transRetenedor && m_transRetenedor->booActiva();
    if (!clsPerceptor().booMEM_BAS(datos, true, strIdioma, booEnRetenedor)) {
        // Within the current withholder's savepoint, one recipient that cannot be saved takes the
        // withholder and the recipients before it along. For another withholder only this
        // recipient is lost, and the entry is composed here with r.strNif because m_strNifActual
        // names a different one.
        if (booDelActual) {
            DeshacerRetenedor(strMensaje("IMPORTAR", 44, strIdioma), p_colErrores);
        } else {
            Anotar(p_colErrores, strMensaje("IMPORTAR", 40, strIdioma) + QStringLiteral(" (") +
                                     T::Trim(r.strNif) + QStringLiteral("): ") +
                                     strMensaje("IMPORTAR", 44, strIdioma));
        }
        return false;
    }
    // Noted only after the save, so the list speaks of faults in recipients that did come in.
    if (mac->booExiste(strCON_ERRORES))
        Anotar(p_colErrores, strMensaje("IMPORTAR", 50, strIdioma) + QStringLiteral(" (") +
                                 T::Trim(strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per)) +
                                 QStringLiteral(")"));
    return booBien;
}

} // namespace PAZ83
