/*
 * Loads the messages file of a print module into a table and looks texts up there by code, type
 * and language. The path has to be set before booCargarTabla, and the table loaded before
 * strMensaje can find anything. When a faulty line stops the loading, the messages added before it
 * stay in the table.
 */
#include "clsGestorMensajes.h"

#include "B_GENERALES.h"
#include "Dialogos.h"
#include "LineasTexto.h"
#include "Texto.h"

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace ZJM05_GESMI {

using ZJ05_VOZIDO::MostrarInformacion;

bool clsGestorMensajes::booCargarTabla() {
    const QString strTitulo = u"Cargar Tabla"_s;
    QStringList lineas;
    QString strError;
    if (!booLeerLineasAnsi(m_strFicheroMensajes, lineas, strError)) {
        MostrarInformacion(strTitulo, strError);
        return false;
    }
    for (int i = 0; i < lineas.size(); ++i) {
        // The fields as they stand: the lookup trims the text it gives.
        const QStringList campos = lineas.at(i).split(u'|');
        // The split keeps empty fields, so an empty line has one field and stops the loading as
        // too short, while a "|" inside a message text makes a fifth field and stops it here.
        if (campos.size() > 4) return false;
        if (campos.size() < 4) {
            MostrarInformacion(strTitulo,
                               u"La línea "_s + QString::number(i + 1) + u" del fichero de mensajes '"_s +
                                   m_strFicheroMensajes +
                                   u"' no tiene los cuatro campos código|tipo|castellano|euskera."_s);
            return false;
        }
        auto registro = Coleccion::Nueva();
        registro->booAgregar(Variante(campos.at(0)), u"CODIGO"_s);
        registro->booAgregar(Variante(campos.at(1)), u"TIPO"_s);
        registro->booAgregar(Variante(campos.at(2)), u"DES_CAS"_s);
        registro->booAgregar(Variante(campos.at(3)), u"DES_EUS"_s);
        // A refusal by the table is told as a repeated message. The box shows type and code
        // trimmed and in capitals, the form in which strMensaje asks for them.
        if (!m_Tabla.booAgregar(campos.at(0), campos.at(1), registro)) {
            MostrarInformacion(u"Agregar Mensaje"_s,
                               u"El mensaje Tipo: '"_s + T::UCase(T::Trim(campos.at(1))) + u"', Código: '"_s +
                                   T::UCase(T::Trim(campos.at(0))) + u"' está repetido en la línea "_s +
                                   QString::number(i + 1) + u" del fichero de mensajes '"_s +
                                   m_strFicheroMensajes + u"'."_s);
            return false;
        }
    }
    return true;
}

QString clsGestorMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                      const QString& p_strIdioma) const {
    const QString strCodigo = T::UCase(T::Trim(p_strCodigo));
    const QString strTipo = T::UCase(T::Trim(p_strTipo));
    // "E" in either case, with or without blanks around it, chooses Basque; "C", an empty text or
    // "EUS" gives Spanish.
    const QString strIdioma = T::UCase(T::Trim(p_strIdioma)) == u"E" ? u"E"_s : u"C"_s;
    QString strTexto;
    if (!m_Tabla.booObtener(strCodigo, strTipo, strIdioma, strTexto)) {
        Plataforma::MsgBox(
            u"No se encuentra el mensaje Tipo: '"_s + strTipo + u"', Código: '"_s + strCodigo + u"'"_s,
            Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion, u"Mensaje"_s);
        return {};
    }
    return strTexto;
}

} // namespace ZJM05_GESMI
