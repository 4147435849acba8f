#pragma once
// Opens a page of the HTML help, by topic and language, in the user's browser: the page
// "<folder>/<topic>_<language>.HTML", at a bookmark when one is given. The browser is reached
// through the platform's document opener, which tests replace.
#include <QString>

namespace ZJ05_GESAYUDA {

class clsGestorAyuda {
public:
    // Folder of the help pages (the program folder followed by "\_html"); empty until set.
    const QString& strRuta() const { return m_strRuta; }
    void strRuta(const QString& strValor) { m_strRuta = strValor; }

    // Opens the page of p_strNombre in language p_strIdioma (used as given) in the folder
    // p_strRuta, at the bookmark p_strMarcador unless it is blank. A failure is shown in a box in
    // the language of the page ("E" Basque, else Spanish) that names the page and says why
    // (strTextoFallo); nothing is returned to the caller.
    void Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
               const QString& p_strMarcador = QString());
    // Ayuda in the folder strRuta.
    void MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma,
                      const QString& p_strMarcador = QString());

    // The shell's own text for a result of 32 or less ("File not found" …).
    static QString strTextoError(qint32 lngResultado);
    // What the user is told when the page could not be opened (a shell result of 32 or less): that
    // it is not there, or that a web browser is needed to show it; the page named either way.
    static QString strTextoFallo(qint32 lngResultado, const QString& strPagina, const QString& strIdioma);

private:
    // Opens the page (at the bookmark, when not empty) with its associated program.
    static qint32 lngAbrirDocumento(const QString& strFichero, const QString& strMarcador);

    QString m_strRuta;
};

} // namespace ZJ05_GESAYUDA
