#pragma once
// The printing of a stored document from its main window: the form page (the appeal's two pages
// in one job) with the first lines of the allegations and the documentation as its listing, then,
// for what did not fit, additional sheets, one job for each text; all of it once per copy.
//
//   clsImpresionDocumento imp(run, objDocumento, strIdioma, windowTitle());
//   imp.Imprimir();            // load, derive, validate, ask the options, print
#include "Coleccion.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace DAZJ05 {

class clsEjecucion;
class clsDocumentoDA;

// What the print-options window gives.
struct OpcionesImpresion {
    QString strLocalidad;
    QString strFecha;
    QString strImpresora;
    int16_t intCopias = 1;
};

class clsImpresionDocumento {
public:
    clsImpresionDocumento(clsEjecucion& p_Ejecucion, clsDocumentoDA& p_objDocumento,
                          const QString& p_strIdioma, const QString& p_strTitulo);

    // Today, for the additional sheets' footers (a test gives its own).
    std::function<QDate()> fnHoy;

    // The print button: the stored document loaded and derived, checked (the errors shown),
    // then printed. Nothing is printed when it cannot be loaded or fails the checks.
    void Imprimir();
    // Asks the print options and prints with them; nothing when the user cancels.
    void ImprimirDocumento(Plataforma::Coleccion& colValores);
    // Everything after the options: the signature line, then each copy. False when a job failed:
    // its reason has been told, no later job is sent, and the user is told that the document was
    // not printed (or only in part).
    bool ImprimirConOpciones(Plataforma::Coleccion& colValores, const OpcionesImpresion& opciones);

    // The jobs the last print made whole, in order: "P" a page job, "A" allegation sheets, "D"
    // documentation sheets.
    const QString& strTrabajos() const { return m_strTrabajos; }

    // The additional sheets a rest needs: its lines as the sheets print them, 65 a sheet.
    static int32_t lngCalcularNumeroHojas(const QString& strTexto);
    // The signature line: the place and the date, blanks around each and the whole dropped;
    // a date of either layout is written in the language's own ("E" year first).
    static QString strLineaFirma(const QString& strLocalidad, const QString& strFecha,
                                 const QString& strIdioma);

private:
    struct Parametros;
    const Parametros& Param() const;
    bool booVasco() const;
    // Reply and rectification: the rows of the page and the two rests. False: no listing.
    bool booCargarListado(const Plataforma::Coleccion& colRegistro, Plataforma::Coleccion& colFilas,
                          QString& strRestoAleg, QString& strRestoDoc);
    // The appeal: one text's rows, its rest, and its sheet count in the MAC collection.
    bool booCargarListadoRecurso(bool booDocumentacion, const Plataforma::Coleccion& colRegistro,
                                 Plataforma::Coleccion& colFilas, Plataforma::Coleccion& colMAC,
                                 QString& strResto);
    // One rest on additional sheets, one job; false when the job failed.
    bool booImprimirHojasAdicionales(QString strTexto, bool booDocumentacion, const QString& strNIF,
                                     const QString& strNombre, const QString& strImpresora);
    // The print's message lngMensaje (group "IMP") in the window's language, titled as the window.
    void Informar(int32_t lngMensaje) const;

    clsEjecucion& m_run;
    clsDocumentoDA& m_objDocumento;
    QString m_strIdioma;
    QString m_strTitulo;
    QString m_strTrabajos;
};

} // namespace DAZJ05
