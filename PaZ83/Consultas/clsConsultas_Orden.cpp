// The saved sort order chosen in the sort-order dialog and kept in the INI file.
#include "clsConsultas.h"

#include "ApoyoConsultas.h"
#include "B_Utilidades_Comun.h"
#include "F_ORDENAR_CONSULTA.h"
#include "PAZ83_MAIN.h"

#include <QCoreApplication>
#include <QWidget>

namespace PAZ83 {

using Plataforma::Variante;
using namespace ApoyoConsultas;

void clsConsultas::OrdenarPor(iFormularioConsulta& p_Form, QTableView& p_objListView, int32_t p_lngCodMen,
                              bool p_booOrdenar) {
    QWidget& form = p_Form.Formulario();
    const QString strSeccion = QStringLiteral("Consultas_") + form.objectName();

    F_ORDENAR_CONSULTA dialogo(&form);
    dialogo.strIdioma = strIdioma;
    dialogo.CamposOrdenables = &colCamposOrdenables;
    // The file again: a change made to it since the initialisation counts.
    LeerOrdenConsulta(strSeccion);
    if (colOrdenConsulta.Count() > 0) {
        dialogo.Orden = &colOrdenConsulta;
        dialogo.booOrdenEstablecido = true;
    }
    dialogo.exec();
    QCoreApplication::processEvents();

    if (dialogo.booAceptar) {
        if (dialogo.Orden != &colOrdenConsulta) colOrdenConsulta = *dialogo.Orden;
        booCargarListView(p_Form, p_objListView, p_lngCodMen, p_booOrdenar);
    }

    // Accepted or not, the order as it stands now.
    const QString strCarpeta = strCarpetaPrograma();
    auto escribir = [&](const QString& strClave, const QString& strValor) {
        B_Utilidades_Comun::EscribirINI(strCarpeta, StrFicheroINI, strSeccion, strClave, strValor);
    };
    escribir(QStringLiteral("NumeroCampos"), QString::number(colOrdenConsulta.Count()));
    int32_t n = 0;
    for (const Variante& e : colOrdenConsulta) {
        ++n;
        const auto entrada = e.colValor();
        escribir(QStringLiteral("Campo_%1").arg(n), entrada ? entrada->Item(strCAMPO).strCStr() : QString());
        escribir(QStringLiteral("Orden_%1").arg(n),
                 entrada ? entrada->Item(strTIPO_ORDEN).strCStr() : QString());
    }
}

} // namespace PAZ83
