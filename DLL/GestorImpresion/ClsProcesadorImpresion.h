#pragma once
// The print processor: loads a print definition file (pages, each with a background picture and
// positioned fields) and prints its pages on the current printer from collections of ready texts
// keyed "K_" and a field's counter. It chooses the printer by name, sets orientation and font,
// prints form pages, listing pages, annex pages and test pages, and ends the print job.
//
//   ClsProcesadorImpresion proc;
//   proc.booCargar(strCarpetaPRN + "/DEF_IMP.TXT");
//   proc.strImpresora(strImpresoraParametro);
//   proc.strRutaArchivo(strCarpetaModulo + "/_WMF");
//   proc.booInicializarImpresora();
//   proc.ImprimirPagina(colMAC, "Z8301", "Modelo Z83");   // the first page names the job
//   if (!proc.FinalizarDocumento())                       // the job goes to the printer
//       ... proc.strErrorTrabajo() ...                    // or why it did not
//
// A page asked for that cannot be made (its code is not loaded, or one of its fields cannot be
// printed: a picture that cannot be read whole) fails its print job: the job is given up, nothing
// of it printed or left, and FinalizarDocumento gives false with the reason. A page that the vital
// rule leaves out is no failure; lngPaginasHechas tells a caller whose pages must print.
//
// Print definition file: ANSI text, one record a line, columns at strSeparadorFicheroCarga ("@").
//   P @ code @ description @ picture @ vital S/N @ tag
//   C @ page code @ Y @ X @ - @ counter @ tag @ - @ type T N % Q I $ B @ alignment D C I @
//     vital S/N @ object @ property @ length @ description @ table S/N
// Lines of any other kind (comments, empty lines) are skipped; kinds in any case.
//
// Positions are twips from the paper's corner. The printer is the processor's own (the current
// one of the shared printer list until strImpresora chooses another); a job begins with the
// first output after the last job ended and is named by the application's title at that moment.
// A printer named that is not installed is still the one asked for: its job fails, it never goes
// to another printer.
#include "Coleccion.h"
#include "ImpresoraPaginas.h"
#include "clsPagina.h"
#include "clsProcesadorFicheros.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZJM05_GESIMP {

class ClsProcesadorImpresion {
public:
    ClsProcesadorImpresion();
    ~ClsProcesadorImpresion();
    ClsProcesadorImpresion(const ClsProcesadorImpresion&) = delete;
    ClsProcesadorImpresion& operator=(const ClsProcesadorImpresion&) = delete;

    const QString& strSeparadorFicheroCarga() const { return m_strSeparador; }
    void strSeparadorFicheroCarga(const QString& p_strValor) { m_strSeparador = p_strValor; }
    const QString& strBorradorWMF() const { return m_strBorradorWMF; }
    void strBorradorWMF(const QString& p_strValor) { m_strBorradorWMF = p_strValor; }

    // Selects the printer, applies the printer defaults and the orientation. False, with nothing
    // else done, when no printer is installed.
    bool booInicializarImpresora();
    void EstablecerOrientacion();
    // Test print of one page (every field's test text), then the end of the job; false when the
    // page is not loaded, no printer is installed or the job failed.
    bool ImprimirDePrueba(const QString& p_strPagina);
    // The printing calls give false when the page asked for could not be made and the job has
    // failed (see above); true when it printed or the vital rule left it out.
    // The page with the annex items (emptied), then a page break.
    bool COL_ImprimirAnexo(Plataforma::Coleccion& p_Datos, const QString& p_strPagina);
    // MAC_ImprimirPagina with the application's title set to p_strTitulo for the call.
    bool ImprimirPagina(const Plataforma::Coleccion& p_Datos, const QString& p_strPagina,
                        const QString& p_strTitulo, bool p_booImprimirSiempre = false);
    bool MAC_ImprimirPagina(const Plataforma::Coleccion& p_Datos, const QString& p_strPagina,
                            bool p_booImprimirSiempre = false);
    // The page once per p_lngMax rows of the list (rows printed are taken from it), each
    // followed by a page break; no rows, no page.
    bool MAC_ImprimirListado(const Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_DatosLista,
                             const QString& p_strPagina, int32_t p_lngMax, const QString& p_strTitulo,
                             int32_t p_lngSalto = 200);
    // The pages printed whole since the last end of a job (form, listing and annex pages; not
    // those the vital rule left out).
    int32_t lngPaginasHechas() const { return m_lngPaginasHechas; }
    // Ends the job. True when it was made whole: on a queue, taken by the queue; on "PDF", the
    // file written whole under its name (a job that failed leaves no file). False when the job
    // could not be started, lost a page or could not be handed over or saved; strErrorTrabajo
    // says why. Nothing printed since the last end is no failure.
    bool FinalizarDocumento();
    // Whether a job could start on the printer chosen (before outputs that must not be written
    // for nothing); false with the reason when not.
    bool booImpresoraDisponible(QString& p_strError) const { return m_impresora.booDisponible(p_strError); }
    // The job since the last end has failed already (it could not start or lost a page).
    bool booTrabajoFallido() const { return m_impresora.booTrabajoFallido(); }
    // The system's reason why the last job failed; empty after a job that did not.
    const QString& strErrorTrabajo() const { return m_impresora.strErrorTrabajo(); }

    void strImpresora(const QString& p_strValor);
    const QString& strImpresora() const { return m_strImpresora; }
    int32_t lngOrientacion() const { return m_lngOrientacion; }
    void lngOrientacion(int32_t p_lngValor) { m_lngOrientacion = p_lngValor; }
    void Copias(const QString& p_strValor);
    int32_t lngCopias() const { return m_lngCopias; }
    void TipoLetra(const QString& p_strValor);
    // The font name, "COURIER" when it is blank.
    QString strTipoLetra() const;
    // "8,5" and "8.5" are both 8.5, whatever the machine's language; the empty text is 0; a text
    // that is not a number leaves the size as it was.
    void TamañoLetra(const QString& p_strValor);
    double dblTamañoLetra() const { return m_dblTamañoLetra; }
    void strRutaArchivo(const QString& p_strValor);
    const QString& strRutaArchivo() const { return m_strRutaArchivo; }

    int32_t lngNumPaginas() const { return static_cast<int32_t>(m_paginas.size()); }
    int32_t lngNumCampos(const QString& p_strCodigo) const;
    QString strPaginaGrid(int16_t p_intPagina) const;
    QString strCamposGrid(const QString& p_strPagina, int32_t p_lngNumCampo) const;
    QString strCodigoPagina(int16_t p_intPagina) const;

    bool booCargar(const QString& p_strFichero);

    // The page of that code (letter case ignored); nullptr when none is loaded.
    const clsPagina* pPagina(const QString& p_strCodigo) const;
    // The printer the pages print on.
    ImpresoraPaginas& Impresora() { return m_impresora; }
    const ImpresoraPaginas& Impresora() const { return m_impresora; }

private:
    bool booSeleccionarImpresora();
    clsPagina* pBuscarPagina(const QString& p_strCodigo, const QString& p_strTitulo);
    // The page to print, found as pBuscarPagina finds it; when it is not loaded, the job fails.
    clsPagina* pPaginaPedida(const QString& p_strCodigo);
    // Counts a page asked for by what became of it; false when it was not made.
    bool booContar(clsPagina::Salida p_salida);
    void Vaciar();

    QString m_strSeparador = QStringLiteral("@");
    QString m_strBorradorWMF;
    std::vector<std::unique_ptr<clsPagina>> m_paginas;
    QHash<QString, clsPagina*> m_porCodigo; // codes in capitals
    ZJ05_VOZIDO::clsProcesadorFicheros m_separador;
    QString m_strImpresora;
    int32_t m_lngOrientacion = 1;
    int32_t m_lngCopias = 1;
    QString m_strTipoLetra = QStringLiteral("COURIER NEW");
    double m_dblTamañoLetra = 8;
    QString m_strRutaArchivo;
    int32_t m_lngPaginasHechas = 0;
    ImpresoraPaginas m_impresora;
};

// A size in points as a text: "," or "." before the decimals, nothing else but digits and a sign;
// false for anything else.
bool booLeerTamaño(const QString& p_strTexto, double& p_dblTamaño);

} // namespace ZJM05_GESIMP
