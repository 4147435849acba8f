#pragma once
// A plain-text report printed straight to a printer as one job: on every page a header (title,
// subtitle, header lines of fixed-width items), the body, and a footer with a rule, the date and
// "Pág. n / m". Text mode wraps a long text into lines of 100 characters (130 landscape); table
// mode prints rows of values in columns, each row followed by a dashed line, and a totals line.
// Lines are printed in "Courier New" one under another; the footer stands at fixed places.
//
//   clsInformeBase inf;
//   inf.strImpresora = "PDF"; inf.m_Texto = texto; inf.strTitulo = "..."; inf.ModoTexto = true;
//   inf.AddLineaCabecera(); inf.AddItemCabecera("NIF: ", 5);
//   inf.Inicializar();                       // prints it all; the object is then released
//
// A page holds 65 body lines in portrait and 40 in landscape, fewer when that many lines of the
// printer's font do not fit between the page header and the footer rule; the page count in the
// footers is counted by taking the lines exactly as they are printed.
#include "Coleccion.h"
#include "FInformes.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace BFG_IMP {
class clsImpresora;
}

namespace DAZJ05 {

class clsInformeBase {
public:
    QString strTitulo;
    QString strSubTitulo;
    QString Literal_Total;
    int16_t Pos_Total = 0;
    QString strLineaPie;
    int32_t Orientacion = 1; // 1 portrait, 2 landscape
    bool ModoTexto = false;
    QString m_Texto;
    QString strIdioma; // "EUS": the footer in Basque form
    QString strImpresora;

    // Today, for the footers' date (a test gives its own).
    std::function<QDate()> fnHoy;
    // The folder of the "PDF" printer's files when ZJ_CARPETA_PDF is not set; empty: "PDF" below
    // the program folder, as the print processor's.
    QString strCarpetaPDF;
    // The draft picture of a test build, stamped under the text of every page; empty: none.
    QString strBorrador;

    // The rows of table mode, each a collection of values in column order; held, not copied.
    void Datos(Plataforma::Coleccion& p_colDatos) { m_colDatos = &p_colDatos; }
    void AddCol(const QString& p_strTitulo, int16_t p_intAncho, int32_t p_Alin, int32_t p_Tipo,
                int32_t p_Alin_Tit, bool p_booTotal);
    void AddLineaCabecera();
    void AddItemCabecera(const QString& p_strTexto, int16_t p_intAncho);
    // Prints the whole report as one job.
    void Inicializar();

    // The last Inicializar had a job to print and could not make it whole (no printer, a job that
    // could not start or end, or that its printer did not take): it has been told in a box.
    bool booFallido() const { return m_booFallido; }
    // What the last Inicializar printed: pages, and the PDF file ("PDF" printer; else empty).
    int16_t intPaginasImpresas() const { return m_intPaginasImpresas; }
    const QString& strFicheroPDF() const { return m_strFicheroPDF; }
    // Body lines a page held in the last Inicializar.
    int16_t intLineasPagina() const { return m_intLineasPagina; }

    // Takes one line of at most lngAncho characters from the front of strResto: up to the first
    // carriage return within them (it and the character after it are dropped), else up to and
    // with the last blank within them, else the lngAncho characters.
    static QString strTomarLinea(QString& strResto, int32_t lngAncho);
    // The lines strTomarLinea makes of the text.
    static int32_t lngContarLineas(const QString& strTexto, int32_t lngAncho);
    // The page geometry: the footer rule's and text's distance from the top, twips.
    static int32_t lngYRegla(int32_t lngOrientacion) { return lngOrientacion == 2 ? 10500 : 15500; }
    static int32_t lngYPie(int32_t lngOrientacion) { return lngOrientacion == 2 ? 10800 : 15800; }
    static constexpr int32_t lngX_PIE = 100;
    // Body lines a page holds: 65 portrait, 40 landscape, fewer when the lines of the printer's
    // font between a page header of that many header lines and the footer rule are fewer.
    static int16_t intLineasHoja(int32_t lngOrientacion, int32_t lngLineasCabecera, bool booModoTexto);

private:
    bool booElegirImpresora(QString& strElegida) const;
    void LanzarTexto(BFG_IMP::clsImpresora& imp);
    void LanzarInforme(BFG_IMP::clsImpresora& imp);
    void ImprimirCabecera(BFG_IMP::clsImpresora& imp);
    void PintarBorrador(BFG_IMP::clsImpresora& imp);
    void ImprimirPie(BFG_IMP::clsImpresora& imp, int16_t intPagina, int16_t intPaginas);
    void ImprimirFila(BFG_IMP::clsImpresora& imp, const Plataforma::Coleccion& colFila);

    Plataforma::Coleccion m_colVacia;
    Plataforma::Coleccion* m_colDatos = &m_colVacia;
    std::vector<ColumnaInforme> m_colColumnas;
    std::vector<LineaCabecera> m_colCabecera;
    int16_t m_intLineasPagina = 65;
    int16_t m_intPaginasImpresas = 0;
    QString m_strFicheroPDF;
    bool m_booFallido = false;
};

} // namespace DAZJ05
