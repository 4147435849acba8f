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
    Definicion m_def;
    Plataforma::Coleccion m_colContribuyente;
    Plataforma::Coleccion m_colRepresentante;
    bool m_booContribuyenteDado = false;
    bool m_booRepresentanteDado = false;
};

} // namespace DAZJ05
