#pragma once
// The program's side of an import of withholders and their recipients from a data file: the
// import object that the import wizard calls while it analyses the file (CargarFormato,
// booIdentificarRegistrosEspeciales, booValidar, booRechazarTodo) and while it imports what it
// accepted (AntesDeImportar, booImportar). One object for each import; the wizard's manager holds
// it in objAppImportacion:
//
//   auto importador = std::make_shared<clsImportador>();
//   importador->strIdioma = strIdioma;
//   ges.objAppImportacion(importador);          // see CrearGestorImportacion
//
// The entities are "RETENEDOR" (a withholder, record "1" of the data file) and "PERCEPTOR" (one
// payment line of the withholder read before it, record "2"). Each line's fields arrive keyed
// "K_" followed by the counter that the object definitions give the property they fill; the
// withholder's NIF and the recipient's expenses mark are found by the counters of "NIF" of
// "RETENEDOR" and "MARCAGASTOS" of "PERCEPTOR".
//
// The analysis only checks: it builds the records of each entity, formats them as the return
// wants them, validates them with the annual-summary rules and hangs what it finds in the
// manager's error tree. The import saves through the record classes, in one transaction of the
// working database for the whole pass (begun by AntesDeImportar, committed by the call that has
// no next entity, undone when the object is released with it still open): each withholder with
// its declaration, mark, replaced recipients and the recipients of the file is a savepoint of its
// own, so that a failure undoes that withholder alone, which is listed for the user. The object
// keeps no hold on the records between calls.
//
// The recovery of the month amounts from the periodic-return program is clsRecuperacionResumen
// (F_DECLARACIONZ83.h): it shares nothing with this class.
#include "Coleccion.h"
#include "iAppImportacion.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ZJ05_GESBAS {
class TransaccionBD;
}
namespace ZJ05_GESERR {
class clsListaErrores;
}

namespace PAZ83 {

class clsImportador : public ZJ05_GESIMPORTACION::iAppImportacion {
public:
    clsImportador();
    ~clsImportador() override;
    clsImportador(const clsImportador&) = delete;
    clsImportador& operator=(const clsImportador&) = delete;

    // "C" Spanish, "E" Basque: the language of the messages and of the record checks.
    QString strIdioma = QStringLiteral("C");

    // ---- The wizard's calls ----
    // Nothing to do: the import format is the data file's own.
    void CargarFormato(QString& p_strFicheroFormato) override;
    // Always true and changes nothing: the record format engine identifies every line.
    bool booIdentificarRegistrosEspeciales(QString& p_strReg, QString& p_strFormato,
                                           bool p_booFtopersonalizado, QString& p_strFicheroFormato) override;
    // Checks one withholder or recipient. A withholder without NIF is refused, and so is the rest
    // of the file (booRechazarTodo); a recipient of another withholder is refused, saying whose it
    // is. A line with a value that its property cannot hold is refused alone (a withholder with its
    // recipients), saying which (strMotivoRechazo): it would reach the program, and the returns
    // made of it, as another value. True when the entity shows no error (a refused one included).
    bool booValidar(Plataforma::Coleccion& p_Datos, const QString& p_strObjeto,
                    ZJ05_GESIMPORTACION::clsGesImportacion& p_objGestorImportacion, QString& p_strClave,
                    QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                    Plataforma::Coleccion& p_colModificaciones) override;
    // Begins the import pass's transaction.
    void AntesDeImportar(ZJ05_GESIMPORTACION::F_IMPORTAR& p_Objeto) override;
    // Saves one withholder (a new one with its declaration of 2005; every one marked as imported;
    // its stored recipients deleted when the user chose to replace them) or one recipient. False,
    // with a text in p_colErrores, when the entity was not imported.
    bool booImportar(Plataforma::Coleccion& p_Datos, const QString& p_strObjeto,
                     Plataforma::Coleccion& p_colDatosSiguiente, QString& p_strEntidadSiguiente,
                     bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                     Plataforma::Coleccion& p_colErrores) override;

    // The three nodes of a withholder in the import error tree, with p_strTexto as the
    // withholder's: under p_strClave its recipients ("_PER") and its expenses group ("_GAS").
    // Nothing for another entity; never reports anything.
    void AgregarNoImportable(const QString& p_strTexto, const QString& p_strEntidad,
                             const QString& p_strClave, const QString& p_strClavePadre,
                             ZJ05_GESIMPORTACION::clsGesImportacion& p_objGesImp);

    // The fields of a data-file line (texts keyed "K_" + counter) typed into a record of the
    // object: every property whose counter the line holds. False, after a box, when a value could
    // not be read or does not fit its property (the property then keeps its value).
    bool booObtenerObjetoDesdeMAC(const Plataforma::Coleccion& p_Mac, Plataforma::Coleccion& p_Registro,
                                  const QString& p_strObjeto);

private:
    // How each property of an object is typed from a line, worked out once per object. What the
    // property holds comes from its definition: a text at most lngNumero characters, a number at
    // most lngNumero digits (an amount's decimals among them), a negative one only where admitted.
    struct CampoMac {
        QString strPropiedad;
        QString strClave; // "K_" + counter
        enum class Tipo { Texto, Entero, ImporteFichero, Importe } tipo = Tipo::Texto;
        int32_t lngNumero = 0; // 0: no limit
        int16_t intDecimales = 0;
        bool booNegativo = false;
    };
    // A withholder's records as both passes build them, kept for the recipients that follow it.
    struct Retenedor {
        std::shared_ptr<Plataforma::Coleccion> mac; // the line's fields: what the cache is of
        Plataforma::Coleccion set;                  // "RETENEDOR" and, but in the short form, "OTROS"
        QString strNif;
        bool booFormato = true;
        QStringList lstNoCaben; // values of the line that its records cannot hold
    };

    const std::vector<CampoMac>* pCampos(const QString& p_strObjeto);
    // booObtenerObjetoDesdeMAC without a box for a value that does not fit: one text for each
    // goes to p_lstNoCaben (naming the field, the value and what the property holds) and the
    // property keeps its value.
    bool booTipar(const Plataforma::Coleccion& p_Mac, Plataforma::Coleccion& p_Registro,
                  const QString& p_strObjeto, QStringList& p_lstNoCaben);
    // The text of a value that does not fit: message p_lngMensaje of the import's group with the
    // field's description, the value and the property's limit.
    QString strNoCabeTexto(int32_t p_lngMensaje, const CampoMac& p_Campo, const QString& p_strTexto,
                           const QString& p_strObjeto) const;
    // Why a record of the line is not taken: the record named (message p_szGrupo p_lngGrupo,
    // "Retenedor" or "Perceptor", and the NIF of its line) before its values that do not fit.
    QString strMotivoNoCabe(const char* p_szGrupo, int32_t p_lngGrupo, const QString& p_strNif,
                            const QStringList& p_lstNoCaben) const;
    // The withholder set of the line's fields, formatted; p_booTipar: also the short form is typed.
    bool booConjuntoRetenedor(const Plataforma::Coleccion& p_Mac, Plataforma::Coleccion& p_Set,
                              bool p_booTipar, QStringList& p_lstNoCaben);
    // The same, reused while the recipients of one withholder follow it.
    const Retenedor& RetenedorDe(const std::shared_ptr<Plataforma::Coleccion>& p_Mac);
    bool booDarFormatoRetenedor(const Plataforma::Coleccion& p_Mac, Plataforma::Coleccion& p_Set,
                                bool p_booFormaCorta);
    // "PERCEPTOR" and "REG_PERCEPTOR" typed from the line.
    bool booTiparPerceptor(const Plataforma::Coleccion& p_Mac, Plataforma::Coleccion& p_Set,
                           QStringList& p_lstNoCaben);
    bool booDarFormatoPerceptor(Plataforma::Coleccion& p_Set, bool& p_booNombreRep);
    bool booTestErrorSS(const QString& p_strObjeto, const Plataforma::Coleccion& p_Perceptor);
    bool booValoresDefectoPerceptor(const QString& p_strObjeto, Plataforma::Coleccion& p_Perceptor);
    // The submitter's contact name, formatted; read once for the object's life.
    bool booContactoPresentador(QString& p_strContacto);
    // Whether a withholder of that NIF is stored; asked once for each withholder met.
    bool booExisteRetenedor(const QString& p_strNif);
    // The keys of the withholder's NIF and of the expenses mark among a line's fields, taken once
    // from the object definitions; false, after a box, when they give none.
    bool booClavesFijas(const QString& p_strTitulo);

    bool booValidarRetenedor(Plataforma::Coleccion& p_Datos,
                             ZJ05_GESIMPORTACION::clsGesImportacion& p_objGestor, const QString& p_strClave,
                             const QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                             Plataforma::Coleccion& p_colModificaciones);
    bool booValidarPerceptor(Plataforma::Coleccion& p_Datos,
                             ZJ05_GESIMPORTACION::clsGesImportacion& p_objGestor, const QString& p_strClave,
                             const QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                             Plataforma::Coleccion& p_colModificaciones);
    // The record's errors (and the line's corrections) under its node; false when there are some.
    bool booErroresNodo(ZJ05_GESIMPORTACION::clsGesImportacion& p_objGestor, const QString& p_strClave,
                        Plataforma::Coleccion& p_colModificaciones, bool p_booValidado,
                        ZJ05_GESERR::clsListaErrores* p_Lista);

    bool booImportarRetenedor(Plataforma::Coleccion& p_Datos, bool p_booReemplazar, bool p_booImportable,
                              Plataforma::Coleccion& p_colErrores);
    bool booImportarPerceptor(Plataforma::Coleccion& p_Datos, bool p_booImportable,
                              Plataforma::Coleccion& p_colErrores);
    // The savepoint of the withholder being imported, kept; false when the pass is lost.
    bool booCerrarRetenedor(Plataforma::Coleccion& p_colErrores);
    // Undoes what the current withholder wrote and lists it; its recipients are skipped.
    void DeshacerRetenedor(const QString& p_strMotivo, Plataforma::Coleccion& p_colErrores);
    // The pass is over: everything kept. False, listed, when the commit failed.
    bool booTerminarImportacion(Plataforma::Coleccion& p_colErrores);
    // Nothing of the pass can be kept any more: all of it undone, told once.
    void AbandonarImportacion(const QString& p_strDetalle, Plataforma::Coleccion& p_colErrores);

    bool m_booPreguntaGastosRealizada = false;
    bool m_booMarcarGastos = false;

    QHash<QString, std::vector<CampoMac>> m_campos;
    // Province descriptions by language and code, as the code list gives them.
    QHash<QString, QString> m_provincias;
    QString m_strClaveNifRetenedor;
    QString m_strClaveMarcaGastos;
    std::optional<QString> m_strContactoPresentador;
    bool m_booContactoLeido = false;
    // The withholder last built, with whether it is stored (asked once).
    std::unique_ptr<Retenedor> m_retenedor;
    QString m_strNifExiste;
    std::optional<bool> m_booExiste;

    // ---- The import pass ----
    std::unique_ptr<ZJ05_GESBAS::TransaccionBD> m_transImportacion;
    std::unique_ptr<ZJ05_GESBAS::TransaccionBD> m_transRetenedor;
    // The pass can keep nothing more (told); every later call is refused.
    bool m_booImportacionPerdida = false;
    // The withholder whose line opened the current savepoint, its NIF, and whether it failed (its
    // recipients are then skipped).
    std::shared_ptr<Plataforma::Coleccion> m_macRetenedorActual;
    QString m_strNifActual;
    bool m_booRetenedorFallido = false;
    // NIFs whose stored recipients this pass already replaced: a withholder met twice in the file
    // keeps the recipients its first occurrence brought.
    QSet<QString> m_setReemplazados;
};

} // namespace PAZ83
