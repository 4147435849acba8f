#pragma once
// The texts a print module shows or writes, from its messages file ("MENSAJES.TXT" in "_PRN"):
// one message a line, "code|type|Spanish|Basque", type "GRV" serious, "AVI" warning, "MEN"
// message. A code and a type name one message.
//
//   clsGestorMensajes msg;
//   msg.strFicheroMensajes(strPrn + "/MENSAJES.TXT");
//   if (!msg.booCargarTabla()) ...
//   msg.strMensaje("094", "MEN", par.strParametro("IDIOMA"));   // "E" Basque, else Spanish
//
// (Not the main program's message catalogue, which is another class of the same name.)
#include "clsTablaMensajes.h"

#include <QString>

namespace ZJM05_GESMI {

class clsGestorMensajes {
public:
    void strFicheroMensajes(const QString& p_strFicheroMensajes) {
        m_strFicheroMensajes = p_strFicheroMensajes;
    }
    // Adds every line of the file to the table (not emptied first). A line of more than four
    // fields stops the loading with false and no box; fewer, or a repeated code and type, after a box.
    bool booCargarTabla();
    // The text, trimmed; the empty text after a warning when there is no such message.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                       const QString& p_strIdioma) const;

private:
    QString m_strFicheroMensajes;
    clsTablaMensajes m_Tabla;
};

} // namespace ZJM05_GESMI
