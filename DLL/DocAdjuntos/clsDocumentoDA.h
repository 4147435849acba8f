#pragma once
// What the three document classes share: the document's number and persons state, the pre-fill
// person collections, and the operations that move the document record between the windows, the
// checks and the database (library-internal: the windows call them, the main program does not).
// Each class names its object, table, connections and screens; the appeal adds checks and print
// marks of its own.
#include "Coleccion.h"
#include "VARGLOBAL.h"
#include "clsValidaciones.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QWidget;

namespace DAZJ05 {

class F_DOCUMENTO;

class clsDocumentoDA {
public:
    // The names of one kind of document.
    struct Definicion {
        QString strObjeto;           // object of OBJETOS, key in the value record set
        QString strPrefijo;          // of its properties ("CONT_")
        QString strTabla;            // its table, keyed by SECUENCIA
        QStringList lstConexiones;   // in load order, the two person connections last
        QString strPantallaPersonas; // the persons screen
        QString strPropNif;          // the taxpayer's (appellant's) NIF
        QString strPropNombre;       // and name
        QString strPropNifRepresentante;
        QString strTituloCas, strTituloEus; // of the validation messages
        // The two free texts, allegations and documentation: stored and read as written.
        QStringList lstTextos;
    };

    virtual ~clsDocumentoDA() = default;
    clsDocumentoDA(const clsDocumentoDA&) = delete;
    clsDocumentoDA& operator=(const clsDocumentoDA&) = delete;

    const Definicion& Def() const { return m_def; }

    // The persons have not yet been stored or loaded: the persons window fills itself from the
    // pre-fill collections while this is true.
    bool booPrimeraVez = true;
    // SECUENCIA of the document being edited.
    int32_t lngSecuencia = 0;
    // The tax-concept texts the header windows offer; a caller may put a collection of its own.
    std::shared_ptr<Plataforma::Coleccion> colConceptos = Plataforma::Coleccion::Nueva();
    // The issuing office that the header windows put into an empty office box.
    QString strOrgano;
    // The header windows take the model from the digits of the chosen concept.
    bool booVariosModelos = false;

    // The pre-fill of a person, p_booRepre choosing the representative; a key given twice keeps
    // its first value (the refusal is shown).
    void AsignarNIF(bool p_booRepre, const QString& p_strNif) { Asignar(p_booRepre, "NIF", p_strNif); }
    void AsignarNombre(bool p_booRepre, const QString& p_strNombre) {
        Asignar(p_booRepre, "NOM", p_strNombre);
    }
    void AsignarDomicilio(bool p_booRepre, const QString& p_strDom) { Asignar(p_booRepre, "VIA", p_strDom); }
    void AsignarNumero(bool p_booRepre, const QString& p_strNum) { Asignar(p_booRepre, "NUM", p_strNum); }
    void AsignarPiso(bool p_booRepre, const QString& p_strPiso) { Asignar(p_booRepre, "PISO", p_strPiso); }
    void AsignarEscalera(bool p_booRepre, const QString& p_strEscalera) {
        Asignar(p_booRepre, "ESC", p_strEscalera);
    }
    void AsignarPuerta(bool p_booRepre, const QString& p_strPuerta) {
        Asignar(p_booRepre, "PTA", p_strPuerta);
    }
    void AsignarCPO(bool p_booRepre, const QString& p_strCPO) { Asignar(p_booRepre, "CPO", p_strCPO); }
    void AsignarMunicipio(bool p_booRepre, const QString& p_strMun) { Asignar(p_booRepre, "MUN", p_strMun); }
    void AsignarProvincia(bool p_booRepre, const QString& p_strPro) { Asignar(p_booRepre, "PRO", p_strPro); }
    void AsignarTelefono(bool p_booRepre, const QString& p_strTel) { Asignar(p_booRepre, "TEL", p_strTel); }
    void AsignarEmail(bool p_booRepre, const QString& p_strEmail) {
        Asignar(p_booRepre, "EMAIL", p_strEmail);
    }

    // The pre-fill values (only the keys assigned, until CompletarPersona), lent to the windows.
    Plataforma::Coleccion& colPersonaContribuyente() { return m_colContribuyente; }
    Plataforma::Coleccion& colPersonaRepresentante() { return m_colRepresentante; }
    bool booContribuyenteDado() const { return m_booContribuyenteDado; }
    bool booRepresentanteDado() const { return m_booRepresentanteDado; }

    // Starts a run for this document and numbers it (CalcularSecuencia). False, with nothing left
    // open, when the run cannot start or the number cannot be taken.
    bool booIniciar(bool booPruebas, const QString& strIdioma, std::unique_ptr<clsEjecucion>& p_Ejecucion);

    // A new document record with the definitions' defaults in colRegistro (emptied first).
    bool booNuevo(clsEjecucion& p_Ejecucion, Plataforma::Coleccion& colRegistro);
    // Stores one part of the document through strConexion: an insertion with booAlta, else an
    // update of the stored row. booPersona (the person connections) tolerates an existing person
    // row and marks the persons as stored. A part already stored gives CLS 1; an update that finds
    // no row CLS 2 (nothing is stored either way).
    bool booMEM_BAS(clsEjecucion& p_Ejecucion, Plataforma::Coleccion& colValores, const QString& strIdioma,
                    const QString& strConexion, bool booAlta, bool booPersona);
    // Validates the record for the screen strPantalla, or the whole document with "": the first
    // error shown and, with a window, focused.
    bool booValidar(clsEjecucion& p_Ejecucion, const Plataforma::Coleccion& colRegistro,
                    const QString& strIdioma, QWidget* frmPantalla, const QString& strPantalla);
    // Loads the stored document lngSecuencia into a new record added to colValores under the
    // object's name; the person rows only for the NIFs the document names.
    bool booBAS_MEM(clsEjecucion& p_Ejecucion, Plataforma::Coleccion& colValores);
    // The taxpayer's (appellant's) NIF and name of the set's record, for the print header.
    void RecuperarDatosIdentificativos(clsEjecucion& p_Ejecucion, const Plataforma::Coleccion& colValores,
                                       QString& strNIF, QString& strNombre);
    // A pre-fill value: the representative's collection with booRepresentante, else the
    // taxpayer's. A key given twice keeps its first value (the refusal is shown).
    void AsignarCampo(bool booRepresentante, const QString& strClave, const QString& strValor);
    // lngSecuencia = the highest SECUENCIA of the table plus one (1 for an empty table). A failed
    // query leaves 0, is shown, and gives false.
    bool CalcularSecuencia(clsEjecucion& p_Ejecucion, const QString& strIdioma = QStringLiteral("C"));
    // The print-only values of the set's record.
    virtual void Tratar(clsEjecucion& p_Ejecucion, Plataforma::Coleccion& colValores,
                        const QString& strIdioma);

protected:
    explicit clsDocumentoDA(Definicion def) : m_def(std::move(def)) {}

    // One library run around the document's main window: started and numbered, the window shown
    // modally over the active window with the pre-fill persons (completed to the twelve keys),
    // and the run ended on every path. A run that cannot start shows why and opens nothing.
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
    // The document's main window over the run.
    virtual std::unique_ptr<F_DOCUMENTO> NuevaVentana(clsEjecucion& p_Ejecucion) = 0;

    // The set's record of the document; null when it has none.
    std::shared_ptr<Plataforma::Coleccion> Registro(const Plataforma::Coleccion& colValores) const;
    // The checks of the document's own screens, between the persons checks and the
    // allegations warning (the appeal's). booEnfocar false: the error shown focuses nothing.
    virtual bool booValidarPropios(clsValidaciones& val, const Plataforma::Coleccion& colRegistro,
                                   const QString& strPantalla, Plataforma::Coleccion& colErrores,
                                   bool& booEnfocar) {
        (void)val;
        (void)colRegistro;
        (void)strPantalla;
        (void)colErrores;
        (void)booEnfocar;
        return true;
    }
    static bool booEsPantalla(const QString& strPantalla, const QString& strNombre);

private:
    void Asignar(bool booRepre, const char* szClave, const QString& strValor);

    Definicion m_def;
    Plataforma::Coleccion m_colContribuyente;
    Plataforma::Coleccion m_colRepresentante;
    bool m_booContribuyenteDado = false;
    bool m_booRepresentanteDado = false;
};

} // namespace DAZJ05
