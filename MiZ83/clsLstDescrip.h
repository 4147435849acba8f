#pragma once
// A list of codes and their descriptions from a text file of the "_PRN" folder, one code a line,
// fields split at strSeparador (the provinces, subkeys, disability codes and months). A code
// matches whatever its letter case.
//
//   clsLstDescrip lst;
//   lst.strSeparador = "|"; lst.intNumeroCampos = 2; lst.intPosicionClave = 1; lst.intPosicionDescripcion =
//   2; if (!lst.booCargar_FicDescripciones(strPrn + "/PROVINCIAS.TXT")) ...   // the reason has been shown
//   QString strNombre;
//   if (lst.booObtenerDescripcion("48", strNombre)) ...
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJMZ8305 {

class clsLstDescrip {
public:
    QString strSeparador;
    // Every line is filled up to this many fields (0 or less: not filled).
    int16_t intNumeroCampos = 0;
    int16_t intPosicionClave = 0;
    int16_t intPosicionDescripcion = 0;

    // Replaces the list with the file's entries. Blank lines add nothing; a repeated code, or a
    // field position beyond a line's fields, stops the loading (after a box) with the entries
    // read before it kept. Lines end at CR, with or without LF after it.
    bool booCargar_FicDescripciones(const QString& p_strFichero);
    // True, with the description, when the list holds the code; false (nothing touched) otherwise.
    bool booObtenerDescripcion(const QString& p_strClave, QString& p_strDescripcion) const;

private:
    Plataforma::Coleccion m_colLista;
};

} // namespace ZJMZ8305
