<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_419">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation>Mostrar depuración de sesión</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>Mostrar vista de estilos</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>Mostrar consola de depuración XMPP</translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation>Provocar un fallo del cliente</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation>Este programa utiliza el kit de herramientas Qt, %1, bajo la Licencia Pública General Reducida de GNU versión 3.</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License</source>
        <translation>Licencia Pública General Reducida de GNU</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ActiveCommsList</name>
    <message>
        <source>Calling…</source>
        <translation>Llamando…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Active · %1</source>
        <translation>Activa · %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Estacionar</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation>Error de inicialización</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation>Error al inicializar la aplicación.</translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>Nueva versión obligatoria disponible</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>Hay una nueva versión obligatoria disponible. Debe actualizar para seguir usando la aplicación.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>Hay una nueva versión disponible. ¿Desea actualizar ahora?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>Hay una nueva versión disponible que debe instalarse para continuar. Seleccione Aceptar para cerrar %1 y descargar la nueva versión. Cuando finalice la descarga, instale la nueva versión.</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation>Error al descargar la nueva versión</translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation>Aviso sobre E911</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>ADVERTENCIA: No utilice el teléfono de software para marcar el 911 salvo desde su ubicación física registrada. Si lo usa en otra ubicación, las llamadas al 911 pueden dirigirse a un centro de emergencias 911 incorrecto, lo que podría retrasar o impedir la asistencia de los servicios de emergencia. Se recomienda disponer de un acceso alternativo a los servicios 911.</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation>Se perdieron los datos de configuración de las extensiones. Vaya a Opciones para volver a configurarlas.</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation>Se perdió el historial de chat porque el “almacén de claves” está dañado.</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation>Se perdieron las opciones guardadas. Vuelva a configurarlas.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>El cliente no pudo mostrar ningún contenido y cerrará la sesión. Vuelva a iniciar sesión y, si el problema continúa, comuníquese con el administrador del sistema.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>El cliente no pudo mostrar ningún contenido y se cerrará. Reinicie el cliente y, si el problema continúa, comuníquese con el administrador del sistema.</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>No se puede mostrar el contenido</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>El cliente no puede conectarse al servidor. Verifique la conexión a Internet. Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation>Usuario no válido</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>Error al conectar con el servidor. Vuelva a intentarlo más tarde. Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation>No se pudo obtener la configuración</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation>Este dispositivo no está registrado correctamente. Comuníquese con el administrador del sistema.</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation>Error de configuración. Comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>Cierre de sesión forzado</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>Se cerró su sesión porque inició sesión desde otro cliente de %1.</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>Se cerró su sesión. Es posible que hayan cambiado sus datos de inicio de sesión o que se haya producido un error en el servidor. Vuelva a iniciar sesión o comuníquese con su proveedor de servicios si el problema continúa.</translation>
    </message>
    <message>
        <source>%1 Connectivity</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>Conectividad %1</translation>
    </message>
    <message>
        <source>Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid credentials in order to access the network. If credentials are not provided, some of the application&apos;s features may be unavailable.</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>Se detectó un proxy %1 protegido durante la prueba de conectividad %1. Solicite credenciales válidas al administrador del sistema para acceder a la red. Si no se proporcionan credenciales, es posible que algunas funciones de la aplicación no estén disponibles.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]

Options:
  %2  Run as a meeting-room device: one full-screen window signed in as the
                     room&apos;s account (the setup wizard comes first until the room is set up).
  %3 Start without crash reporting.
  %4&lt;link&gt;      Open a link of the program&apos;s URL scheme (Base64 payload).
  %5             Show this help and quit.
</source>
        <translation>Uso: %1 [opciones]

Opciones:
  %2  Ejecutar como dispositivo de sala de reuniones: una ventana a pantalla completa con la sesión
                     iniciada con la cuenta de la sala (primero aparece el asistente de configuración hasta que la sala esté configurada).
  %3 Iniciar sin informes de bloqueos.
  %4&lt;link&gt;      Abrir un enlace del esquema de URL del programa (contenido en Base64).
  %5             Mostrar esta ayuda y salir.
</translation>
    </message>
    <message>
        <source>Invalid Server Address</source>
        <comment>ERROR TITLE for The server address is not valid.</comment>
        <translation>Dirección de servidor no válida</translation>
    </message>
    <message>
        <source>The server address is not valid. Enter a host name or an http(s) address of the server, or leave the field empty for the default server.</source>
        <comment>ERROR DESCRIPTION The server address is not valid.</comment>
        <translation>La dirección del servidor no es válida. Escriba un nombre de host o una dirección http(s) del servidor, o deje el campo vacío para usar el servidor predeterminado.</translation>
    </message>
    <message>
        <source>%1 cannot write its log files to %2, so it runs without a log.</source>
        <translation>%1 no puede escribir sus archivos de registro en %2, por lo que funciona sin registro.</translation>
    </message>
    <message>
        <source>No Notification Area</source>
        <translation>Sin área de notificación</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: start %1 again to bring its window back.</source>
        <translation>Este escritorio no tiene área de notificación, por lo que %1 no muestra ningún ícono en ella. Sigue funcionando sin ventana: inicie %1 de nuevo para que vuelva a aparecer su ventana.</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony</source>
        <translation>Telefonía de equipo</translation>
    </message>
</context>
<context>
    <name>BlfRow</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1 está llamando</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>Capturar</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>En espera: %1</translation>
    </message>
    <message>
        <source>Incoming call: %1</source>
        <translation>Llamada entrante: %1</translation>
    </message>
    <message>
        <source>Answering puts the current call on hold.</source>
        <translation>Al contestar, la llamada actual se pondrá en espera.</translation>
    </message>
</context>
<context>
    <name>CRDialpad</name>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Enter a number or a name</source>
        <translation>Escriba un número o un nombre</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>No one found</source>
        <translation>No se encontró a nadie</translation>
    </message>
</context>
<context>
    <name>CRMainView</name>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.</source>
        <translation>La sala no pudo iniciar sesión en su calendario, por lo que no se muestran sus reuniones. Comuníquese con el administrador.</translation>
    </message>
</context>
<context>
    <name>CRMeetingList</name>
    <message>
        <source>Today&apos;s meetings</source>
        <translation>Reuniones de hoy</translation>
    </message>
    <message>
        <source>Nothing is booked in this room today.</source>
        <translation>Hoy no hay nada reservado en esta sala.</translation>
    </message>
    <message>
        <source>%1, access code %2</source>
        <translation>%1, código de acceso %2</translation>
    </message>
    <message>
        <source>Touch to join</source>
        <translation>Toque para unirse</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Ahora: %1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Room calendar</source>
        <translation>Calendario de la sala</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Session behavior</source>
        <translation>Comportamiento de la sesión</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finishing the calendar connection...</source>
        <translation>Finalizando la conexión con el calendario...</translation>
    </message>
    <message>
        <source>The room&apos;s calendars could not be loaded.</source>
        <translation>No se pudieron cargar los calendarios de la sala.</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>Volver a conectar</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarAuthView</name>
    <message>
        <source>Sign in to the calendar</source>
        <translation>Iniciar sesión en el calendario</translation>
    </message>
    <message>
        <source>The Microsoft Exchange account whose calendars hold the room&apos;s meetings.</source>
        <translation>La cuenta de Microsoft Exchange cuyos calendarios contienen las reuniones de la sala.</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Looking for the server...</source>
        <translation>Buscando el servidor...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Choose the room&apos;s calendar</source>
        <translation>Elija el calendario de la sala</translation>
    </message>
    <message>
        <source>Connect with a calendar first.</source>
        <translation>Conéctese primero con un calendario.</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Connect with a calendar</source>
        <translation>Conectar con un calendario</translation>
    </message>
    <message>
        <source>With a calendar the room shows its meetings and joins them with one touch.</source>
        <translation>Con un calendario, la sala muestra sus reuniones y se une a ellas con un solo toque.</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Sin calendario</translation>
    </message>
    <message>
        <source>Microsoft Exchange</source>
        <translation>Microsoft Exchange</translation>
    </message>
    <message>
        <source>Connected. Next chooses the room&apos;s calendar.</source>
        <translation>Conectado. Con Siguiente se elige el calendario de la sala.</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>The license agreement could not be loaded. It is available from your administrator.</source>
        <translation>No se pudo cargar el contrato de licencia. Puede solicitarlo al administrador.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>The room is ready</source>
        <translation>La sala está lista</translation>
    </message>
    <message>
        <source>Press Finish to start the room.</source>
        <translation>Presione Finalizar para iniciar la sala.</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Choose the language</source>
        <translation>Elija el idioma</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Session behavior</source>
        <translation>Comportamiento de la sesión</translation>
    </message>
    <message>
        <source>Answer incoming calls automatically</source>
        <translation>Contestar automáticamente las llamadas entrantes</translation>
    </message>
    <message>
        <source>End the meeting when the last participant leaves</source>
        <translation>Finalizar la reunión cuando salga el último participante</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>Sign in with the room&apos;s account</source>
        <translation>Inicie sesión con la cuenta de la sala</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server (leave empty for the default)</source>
        <translation>Servidor (déjelo vacío para usar el predeterminado)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation>Llamada de grupo (%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>Llamada de grupo</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>Llamada ejecutiva (%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>Aceptación automática en %1</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>Videollamada entrante, %1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>Llamada entrante, %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Contestar con video</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>Contestar solo con audio</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <source>Video (Sent) statistics</source>
        <translation>Estadísticas de video (enviado)</translation>
    </message>
    <message>
        <source>Video (Recv) statistics</source>
        <translation>Estadísticas de video (recibido)</translation>
    </message>
    <message>
        <source>Audio statistics</source>
        <translation>Estadísticas de audio</translation>
    </message>
    <message>
        <source>Audio modes</source>
        <translation>Modos de audio</translation>
    </message>
    <message>
        <source>Mouse-over modes in Audio statistics to see descriptions</source>
        <translation>Pase el mouse sobre los modos en Estadísticas de audio para ver su descripción</translation>
    </message>
    <message>
        <source>0 to disable.</source>
        <translation>0 para desactivar.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Decode Timing</source>
        <translation>Tiempos de decodificación</translation>
    </message>
    <message>
        <source>Audio Codecs</source>
        <translation>Códecs de audio</translation>
    </message>
    <message>
        <source>Received video stream statistics</source>
        <translation>Estadísticas de la secuencia de video recibida</translation>
    </message>
    <message>
        <source>Sent video stream statistics</source>
        <translation>Estadísticas de la secuencia de video enviada</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Add to Call</source>
        <translation>Agregar a la llamada</translation>
    </message>
    <message>
        <source>Transfer Call To</source>
        <translation>Transferir llamada a</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>Grabación en pausa</translation>
    </message>
    <message>
        <source>Park Call At</source>
        <translation>Estacionar llamada en</translation>
    </message>
    <message>
        <source>Extension or name; Enter parks the call at your own extension</source>
        <translation>Extensión o nombre; con Entrar se estaciona la llamada en su propia extensión</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>Nombre o número</translation>
    </message>
    <message>
        <source>Complete Transfer</source>
        <translation>Completar transferencia</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Estacionar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Unmute Speaker</source>
        <translation>Activar altavoz</translation>
    </message>
    <message>
        <source>Mute Speaker</source>
        <translation>Silenciar altavoz</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>Transferencia de archivo entrante</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>Chat de grupo (%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>Nuevo mensaje de %1, %2</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Abrir chat</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>Haga clic para ver el contenido compartido.</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>Mi sala (%1)</translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Scroll down to see new messages</source>
        <translation>Desplácese hacia abajo para ver los mensajes nuevos</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Invite to Room</source>
        <translation>Invitar a la sala</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Ocultar Hub</translation>
    </message>
    <message>
        <source>End Participant&apos;s Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Finalizar el uso compartido del participante</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>Editar sala</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Sala privada</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Sala pública</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>Habilitar historial</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>Quitar participantes de la sala:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Contraseña (opcional)</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Sin contraseña</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>¿Eliminar sala?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>¿Seguro que desea eliminar ?</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>Preguntar siempre antes de eliminar una sala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation>Preguntar siempre antes de cerrar la ventana de Telefonía de equipo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Nombre del proveedor: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>Su perfil</translation>
    </message>
    <message>
        <source>Your contact list cannot be changed</source>
        <translation>Su lista de contactos no se puede modificar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ContactCardFooter</name>
    <message>
        <source>Import from Directory</source>
        <translation>Importar del directorio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Agregar contacto</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation>Ningún contacto coincide con la búsqueda</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Aún no hay contactos</translation>
    </message>
    <message>
        <source>Type a name above to find people in the directory and add them.</source>
        <translation>Escriba un nombre arriba para buscar personas en el directorio y agregarlas.</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Teléfono: %1</translation>
    </message>
    <message>
        <source>IM: %1</source>
        <translation>MI: %1</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Transfer Now</source>
        <translation>Transferir ahora</translation>
    </message>
    <message>
        <source>Talk First</source>
        <translation>Hablar primero</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>Si habilita el historial, cualquier persona que se una a esta sala verá los últimos %1 mensajes enviados</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Editar sala</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>La sala se cambió a sala privada</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>La sala de chat se cambió a sala privada. Vuelva a invitar a los miembros a la sala de chat.</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>¿Seguro que desea eliminar %1?</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>Ubicación que se publicará: %1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>Usar ubicación automática: %1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>No se estableció la ubicación que se publicará</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Sin hora</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Horas sugeridas</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (hora de la computadora)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (hora automática)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (último uso)</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>Comprobar contraseña</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>No puede estar vacío</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>La contraseña se cambió correctamente.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation>Código de error:</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation>Error al actualizar la contraseña</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>Actualizar contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>Enviando la solicitud, espere...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation>Error al actualizar la contraseña. Verifique la conexión de red.</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
</context>
<context>
    <name>Dialogs::SimpleCredentialsDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>Si cierra esta ventana, dejará de recibir actualizaciones del estado de las llamadas del equipo. Para volver a abrirla, vaya a %1 &gt; Telefonía de equipo.

¿Seguro que desea cerrar la ventana?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>Haga clic para cerrar esta notificación</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation>%1 (invitado) solicita unirse a su sala.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>All History</source>
        <translation>Todo el historial</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Eliminar historial</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation>Aún no hay historial</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>HubPane</name>
    <message>
        <source>The hub is not available while the connection to the service is restored.</source>
        <translation>El Hub no está disponible mientras se restablece la conexión con el servicio.</translation>
    </message>
    <message>
        <source>The hub could not be loaded.</source>
        <translation>No se pudo cargar el Hub.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation>Leer más...</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>My Room</source>
        <translation>Mi sala</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Configuración de llamadas</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>Mi ubicación</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>Su ubicación se determina automáticamente cuando se detecta un cambio de ubicación. Puede publicar la ubicación determinada automáticamente o establecer manualmente la descripción de la ubicación y la zona horaria.</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>Usar ubicación automática</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>Usar ubicación manual</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>Establecer ubicación</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>Ajustar al horario de verano</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>Preguntar siempre antes de publicar información de ubicación nueva</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>Publicar ubicación</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>Sin ubicación</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation>Comprobando la red…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>Cerrando sesión…</translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation>Inicie sesión en su cuenta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>Se están subiendo los registros.</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>Los registros se subieron correctamente.</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>Error al subir los registros.</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>Subir registros</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Describe the problem:</source>
        <translation>Describa el problema:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation>Buscar o marcar</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historial de chat</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Llamar a %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Web Links</source>
        <translation>Enlaces web</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>You have no rooms.</source>
        <translation>No tiene salas.</translation>
    </message>
    <message>
        <source>The hub is not available.</source>
        <translation>El Hub no está disponible.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>Mis archivos de grabación</translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation>Escriba un mensaje</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 dice: %2</translation>
    </message>
    <message>
        <source>You said: %1</source>
        <translation>Usted dijo: %1</translation>
    </message>
    <message>
        <source>%1 sends you the file %2</source>
        <translation>%1 le envía el archivo %2</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>Emoticones</translation>
    </message>
</context>
<context>
    <name>ModeInput</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation>En el chat: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1 se unió al chat. %2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1 solicitó unirse a su sala y se rechazó. %2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1 salió de la sala. %2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1 fue expulsado. %2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1 salió del chat. %2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1 solicita unirse a su sala. %2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1 se unió a su sala. %2</translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation>Se detuvo su uso compartido.</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1 dejó de compartir. %2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1 empezó a compartir. %2</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>Arrastre contactos desde la lista de contactos y suéltelos aquí para agregarlos como participantes en este chat.</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>El archivo recibido %1 parece estar dañado.</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1 intentó enviar un tipo de archivo que usted no tiene permitido recibir.</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>Intentó enviar un archivo %1 que otra persona está usando.</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>No se permite enviar el tipo de los archivos seleccionados.</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 está escribiendo...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1 están escribiendo...</translation>
    </message>
    <message>
        <source>Unable to Open File</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>No program on this computer opens files of this type:

%1

Show it in its folder to open it with another program.</source>
        <translation>Ningún programa de esta computadora abre archivos de este tipo:

%1

Muéstrelo en su carpeta para abrirlo con otro programa.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>The file %1 is larger than the service accepts and was not sent.</source>
        <comment>ERROR</comment>
        <translation>El archivo %1 supera el tamaño que admite el servicio y no se envió.</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>All network-based features are unavailable. Check your network connection. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Ninguna función de red está disponible. Verifique la conexión de red. Si el problema continúa, comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Las llamadas no están disponibles en este momento. Si el problema continúa, comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>El chat no está disponible en este momento. Si el problema continúa, comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Las llamadas y el chat no están disponibles en este momento. Si el problema continúa, comuníquese con el administrador.</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Please contact your service provider</source>
        <comment>ERROR DESCRIPTION Please contact your service provider</comment>
        <translation>Comuníquese con su proveedor de servicios</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <comment>ERROR DESCRIPTION You can update your credentials from the %1</comment>
        <translation>Puede actualizar sus credenciales en %1</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>ERROR DESCRIPTION Options</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Network connection lost</source>
        <comment>ERROR TITLE for All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Se perdió la conexión de red</translation>
    </message>
    <message>
        <source>All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Ninguna función de red está disponible. Verifique la conexión de red. Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Llamadas no disponibles</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Las llamadas no están disponibles. Verifique que la conexión de red permite las llamadas (SIP). Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Chat no disponible</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>El chat no está disponible. Verifique que la conexión de red permite la mensajería (XMPP). Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Algunos eventos no están disponibles</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>La configuración de llamadas y las llamadas desde el teléfono no están disponibles. Verifique la conexión de red. Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Llamadas desde el teléfono no disponibles</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Las llamadas desde el teléfono no están disponibles. Verifique la conexión de red y que su cuenta esté aprovisionada correctamente. Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Error al obtener el historial</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>No se pudieron obtener los registros de llamadas actualizados. Verifique la conexión de red. Si el problema continúa, comuníquese con su proveedor de servicios.</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Error de credenciales del directorio corporativo</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Parece que sus credenciales de LDAP no están disponibles o no son válidas. %1.</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Llamadas de emergencia no disponibles</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>No se admiten llamadas de emergencia. Utilice otro teléfono.</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>Versión de la lista de contactos no coincidente</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>La versión de la lista de contactos no coincide: la lista de contactos es de solo lectura.</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>No se permiten más comunicaciones</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Se alcanzó el número máximo de ventanas de comunicación. Cierre alguna para abrir otras nuevas.</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>La contraseña vencerá pronto</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>La contraseña venció</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Error del directorio corporativo (LDAP)</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>Error del directorio corporativo (LDAP)</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>No se puede conectar con el servidor LDAP.</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>No se detectó Outlook</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Se produjo un error al buscar Microsoft Outlook en el sistema. Si tiene Outlook instalado, salga del cliente y vuelva a iniciarlo. Si no tiene Outlook instalado, puede deshabilitar las funciones de Outlook en %1.</translation>
    </message>
    <message>
        <source>Outlook Plugin Error</source>
        <comment>ERROR TITLE for outlook plugin error</comment>
        <translation>Error del complemento de Outlook</translation>
    </message>
    <message>
        <source>There is a setup error in outlook plugin. Please re-install outlook plugin.</source>
        <comment>ERROR DESCRIPTION a help tip for resolving outlook plugin error</comment>
        <translation>Hay un error de configuración en el complemento de Outlook. Vuelva a instalar el complemento de Outlook.</translation>
    </message>
    <message>
        <source>Chat from %1 closed unread: too many communications</source>
        <comment>ERROR TITLE for a chat the session limit closed</comment>
        <translation>Chat de %1 cerrado sin leer: demasiadas comunicaciones</translation>
    </message>
    <message numerus="yes">
        <source>Chats from %1 and %n other(s) closed unread: too many communications</source>
        <comment>ERROR TITLE for chats the session limit closed</comment>
        <translation>
            <numerusform>Chat de %1 y %n más cerrados sin leer: demasiadas comunicaciones</numerusform>
            <numerusform>Chats de %1 y otros %n cerrados sin leer: demasiadas comunicaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached, so these chats were closed before you read them. Their messages are kept: open the chat from Chat History once you have closed a communication window.

%1</source>
        <comment>ERROR DESCRIPTION for chats the session limit closed</comment>
        <translation>Se alcanzó el número máximo de ventanas de comunicación, por lo que estos chats se cerraron antes de que los leyera. Sus mensajes se conservan: abra el chat desde el Historial de chat cuando haya cerrado una ventana de comunicación.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 more messages from %n people were not kept.</source>
        <comment>ERROR DESCRIPTION for held messages of closed chats that were dropped</comment>
        <translation>
            <numerusform>No se conservaron %1 mensajes más de %n persona.</numerusform>
            <numerusform>No se conservaron %1 mensajes más de %n personas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historial de chat</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>Buzón de voz</translation>
    </message>
</context>
<context>
    <name>Orq::Actions::Provider</name>
    <message>
        <source>Start Communication</source>
        <translation>Iniciar comunicación</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>Call from Desk Phone</source>
        <translation>Llamar desde el teléfono de escritorio</translation>
    </message>
    <message>
        <source>Share Desktop</source>
        <translation>Compartir escritorio</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Unirse a la sala</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Invitar a Mi sala</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <source>View Hub</source>
        <translation>Ver Hub</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Ocultar Hub</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Copiar número de teléfono</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Agregar a favoritos</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Agregar contacto</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Cancelar suscripción</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Quitar contacto</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Estacionar</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Recuperar llamada estacionada</translation>
    </message>
    <message>
        <source>Retrieve Parked Call on Phone</source>
        <translation>Recuperar llamada estacionada en el teléfono</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Traer llamada</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Llamada de prueba</translation>
    </message>
    <message>
        <source>Copy Guest Join Link</source>
        <translation>Copiar enlace de acceso para invitados</translation>
    </message>
    <message>
        <source>Reset Guest Join Link</source>
        <translation>Restablecer enlace de acceso para invitados</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Centro de llamadas</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Contestar llamada desde el teléfono</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Finalizar todas las llamadas</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Finalizar todos los chats</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
</context>
<context>
    <name>Orq::MediaEngine::WebRTC::CallDebugInfo</name>
    <message>
        <source>No call</source>
        <translation>No hay ninguna llamada</translation>
    </message>
    <message>
        <source>The call has ended</source>
        <translation>La llamada finalizó</translation>
    </message>
</context>
<context>
    <name>Orq::Models::Groups</name>
    <message>
        <source>Other Contacts</source>
        <translation>Otros contactos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>Orq::Services::CalendarManager</name>
    <message>
        <source>Weekly planning</source>
        <translation>Planificación semanal</translation>
    </message>
    <message>
        <source>Harbour room (2nd floor)</source>
        <translation>Sala Puerto (2.º piso)</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisión de diseño</translation>
    </message>
    <message>
        <source>Customer call</source>
        <translation>Llamada con el cliente</translation>
    </message>
    <message>
        <source>No Exchange server was found for %1.</source>
        <translation>No se encontró ningún servidor de Exchange para %1.</translation>
    </message>
    <message>
        <source>The Exchange server refused the user name or password.</source>
        <translation>El servidor de Exchange rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The calendar account %1 no longer accepts the room&apos;s sign-in.</source>
        <translation>La cuenta de calendario %1 ya no acepta el inicio de sesión de la sala.</translation>
    </message>
    <message>
        <source>Summit room (5th floor)</source>
        <translation>Sala Cumbre (5.º piso)</translation>
    </message>
    <message>
        <source>Board room</source>
        <translation>Sala de juntas</translation>
    </message>
</context>
<context>
    <name>Orq::Simulation::AddressVerification</name>
    <message>
        <source>Enter the street and house number.</source>
        <translation>Escriba la calle y el número.</translation>
    </message>
    <message>
        <source>The street address needs a house number.</source>
        <translation>La dirección debe incluir el número de la calle.</translation>
    </message>
    <message>
        <source>Enter the city.</source>
        <translation>Escriba la ciudad.</translation>
    </message>
    <message>
        <source>The postcode must have five digits.</source>
        <translation>El código postal debe tener cinco dígitos.</translation>
    </message>
    <message>
        <source>Your emergency address has been verified. You can return to the softphone.</source>
        <translation>Se verificó su dirección de emergencia. Ya puede volver al teléfono de software.</translation>
    </message>
    <message>
        <source>The verification has ended.</source>
        <translation>La verificación finalizó.</translation>
    </message>
    <message>
        <source>The address could not be verified: %1</source>
        <translation>No se pudo verificar la dirección: %1</translation>
    </message>
    <message>
        <source>Street and house number</source>
        <translation>Calle y número</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Verify address</source>
        <translation>Verificar dirección</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Emergency Address</source>
        <translation>Dirección de emergencia</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>My Location</source>
        <translation>Mi ubicación</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>Uniéndose...</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Hablando</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderador</translation>
    </message>
</context>
<context>
    <name>PresenceChooser</name>
    <message>
        <source>Type a status message</source>
        <translation>Escriba un mensaje de estado</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>Los siguientes usuarios desean compartir información de disponibilidad con usted:</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>El siguiente usuario desea compartir información de disponibilidad con usted:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Llamar desde el teléfono</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>Servicio de marcación</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation>Error al iniciar la comunicación de grupo. No puede seleccionar más de %1 contactos para iniciar una comunicación de grupo. Revise la selección e vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation>Error al agregar contactos a la comunicación. No puede agregar más contactos a su comunicación de grupo.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation>Error al agregar contactos a la comunicación. No puede agregar más de %1 contactos a su comunicación de grupo. Revise la selección e vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>Confirmar uso compartido</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>Eligió iniciar varios usos compartidos. Si selecciona Sí, transmitirá su escritorio en varias comunicaciones. Tenga en cuenta que al finalizar una sesión de uso compartido no se finalizan todas: cada sesión debe cerrarse por separado.</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>Confirmar llamada</translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation>Al iniciar una llamada, la llamada en curso se pondrá en espera. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>El contacto ya existe</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Esta persona ya está en su lista de contactos con el nombre para mostrar %1</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>¿Seguro que desea quitar a %1 de su lista de contactos?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>¿Seguro que desea quitar el grupo %1 de su lista?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Quitar grupo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Integración con Outlook</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>Si tiene Outlook instalado en la computadora, puede permitir que el cliente busque en sus contactos de Outlook y consulte los eventos del calendario. Para ello, debe permitir que %1 acceda a la información de Outlook.

Puede cambiar esta configuración más adelante en la sección Extensiones de %2.
¿Desea permitirlo? </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation>Ce&amp;ntro de llamadas</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Llamadas entrantes</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Llamadas salientes</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Abrir aplicación</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Recuperar llamada estacionada</translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation>Con el teléfono</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Traer llamada</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Ordenar por apellido</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>Mostrar contactos desconectados</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation>Mostrar fotos de perfil</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>Ce&amp;rrar sesión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Actualizar dirección de emergencia</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>Copiar enlace de acceso para &amp;invitados</translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Restablecer enlace de acceso para invitados</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation>Llamada de &amp;prueba</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Recuperar llamada estacionada</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>Ordenar contactos</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation>versión %1 compilación %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>Telefonía de equipo</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1 está llamando a %2 </translation>
    </message>
</context>
<context>
    <name>QML::CallDebugWindowBase</name>
    <message>
        <source>Call Debug Info</source>
        <translation>Información de depuración de llamada</translation>
    </message>
</context>
<context>
    <name>QML::CommunicationNotification</name>
    <message>
        <source>URL for more info is missing</source>
        <translation>Falta la URL de más información</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>La URL de más información no es válida</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QML::ConferenceRoomAppWindow</name>
    <message>
        <source>Application is unable to connect to the server. Check your internet connection. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>La aplicación no puede conectarse al servidor. Verifique la conexión a Internet. Si el problema continúa, comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>No se puede iniciar sesión debido a un problema de autenticación. Comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Error al conectar con el servidor. Vuelva a intentarlo más tarde. Si el problema continúa, comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR</comment>
        <translation>Este dispositivo no está registrado correctamente. Comuníquese con el administrador del sistema.</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Error de configuración. Comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Llamando...</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Ringing...</source>
        <translation>Sonando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Llamada finalizada</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>PIN de conferencia</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>ID de conferencia</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>PIN de participante</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>Código de paso</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>cp</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mi sala</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>Nuevos complementos</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>Subir registros</translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>Mis contactos</translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation>Confirme la llamada</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>¿Desea llamar a %1?</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>¿Seguro que desea quitar los contactos seleccionados de su lista de contactos?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>¿Seguro que desea quitar a %1 de su lista de contactos?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>¿Seguro que desea eliminar este mensaje?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>¿Seguro que desea eliminar estos mensajes?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>El contacto ya existe</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Esta persona ya está en su lista de contactos con el nombre para mostrar %1</translation>
    </message>
    <message>
        <source>You are offline: calls can be placed again once the phone line is back.</source>
        <translation>No tiene conexión: podrá volver a llamar cuando se restablezca la línea telefónica.</translation>
    </message>
    <message>
        <source>The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.</source>
        <translation>La llamada está estacionada en su extensión: Llamadas › Recuperar llamada estacionada la recupera.</translation>
    </message>
    <message>
        <source>The call waits in park at %1: dial %2 to take it back.</source>
        <translation>La llamada está estacionada en %1: marque %2 para recuperarla.</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>Solicitud de disponibilidad</translation>
    </message>
</context>
<context>
    <name>QML::QmlHelper</name>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>Trabajo:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Celular:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Conferencia:</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>Mis contactos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
</context>
<context>
    <name>QML::SessionDebugWindow</name>
    <message>
        <source>Session Debug</source>
        <translation>Depuración de sesión</translation>
    </message>
</context>
<context>
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>Controles de uso compartido</translation>
    </message>
</context>
<context>
    <name>QML::StyleView</name>
    <message>
        <source>Style view</source>
        <translation>Vista de estilos</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>No mostrar las estrofas de almacenamiento privado</translation>
    </message>
    <message>
        <source>Dropped private-storage stanza.</source>
        <translation>Se descartó una estrofa de almacenamiento privado.</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>No mostrar las estrofas vCard</translation>
    </message>
    <message>
        <source>Dropped vcard stanza.</source>
        <translation>Se descartó una estrofa vCard.</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>No mostrar las estrofas disco-info</translation>
    </message>
    <message>
        <source>Dropped disco#info &amp; disco#items stanzas.</source>
        <translation>Se descartaron las estrofas disco#info &amp; disco#items.</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>No mostrar las estrofas pubsub</translation>
    </message>
    <message>
        <source>Dropped pubsub stanza.</source>
        <translation>Se descartó una estrofa pubsub.</translation>
    </message>
    <message>
        <source>No XMPP debug stream: traffic cannot be shown or injected.</source>
        <translation>No hay secuencia de depuración XMPP: no se puede mostrar ni inyectar tráfico.</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>Consola de depuración</translation>
    </message>
</context>
<context>
    <name>QML::YrmShareSelector</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corporate Directory</source>
        <translation>Directorio corporativo</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Extensión del trabajo</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Teléfono celular</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Dirección postal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>Dirección de MI</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Número de acceso telefónico</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>ID de conferencia</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>PIN de seguridad</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>Nombre (furigana)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>Apellidos (furigana)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>ID de Yahoo</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Localizador</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>ID de Morvessant</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>Private Room</source>
        <translation>Sala privada</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Sala pública</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mi sala</translation>
    </message>
    <message>
        <source>Your own meeting room</source>
        <translation>Su propia sala de reuniones</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>Sessions: </source>
        <translation>Sesiones: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>Host actual: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>SettingsAnywhereLocation</name>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Agregar número</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalles</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>Establecer descripción</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>No desviar llamadas (p. ej., no reenviar)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>Confirmación de respuesta</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>Control de llamadas</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>Establecer número</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>Número de tonos antes del desvío</translation>
    </message>
</context>
<context>
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>SettingsNumberField</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Usar el proxy del sistema</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>Usar el proxy del cliente</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>Servidor proxy web</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>Servidor proxy web seguro</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>SettingsRingNumber</name>
    <message>
        <source>Set number</source>
        <translation>Establecer número</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>Se requiere confirmación de respuesta</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>Uso compartido en pausa</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>Compartiendo</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Pausar uso compartido</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Reanudar uso compartido</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Detener uso compartido</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>Cambiar la aplicación compartida</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>Ocultar vista previa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Activar micrófono</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar micrófono</translation>
    </message>
</context>
<context>
    <name>ShareSelectorTooltip</name>
    <message>
        <source>%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.</source>
        <translation>No se puede compartir %1 porque la ventana de la aplicación está minimizada, no es compatible con el uso compartido de aplicaciones o Aero está deshabilitado en Windows 7. Pruebe a expandir la ventana de la aplicación, seleccione una pantalla para compartir o habilite Aero.</translation>
    </message>
    <message>
        <source>%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.</source>
        <translation>No se puede compartir %1 porque la ventana de la aplicación está minimizada o no es compatible con el uso compartido de aplicaciones. Pruebe a expandir la ventana de la aplicación o seleccione una pantalla para compartir.</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Cargando vista previa</translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation>%1 no pudo abrir su canal privado para los inicios posteriores. Los enlaces y un segundo inicio del programa no llegarán a esta ventana mientras se esté ejecutando. Reinicie %1 para volver a intentarlo.</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nombre de fuente</translation>
    </message>
    <message>
        <source>Randomize all</source>
        <translation>Aleatorizar todo</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Invertir todo</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation>Finalizar comunicaciones</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Finalizar llamada</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Invitar a Mi sala</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Activar micrófono</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar micrófono</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>R&amp;eanudar llamada</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Poner llamada en &amp;espera</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transferir a</translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>Conferencia con</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>Grabar llamada</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Iniciar grabación</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Pausar grabación</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>R&amp;eanudar grabación</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Detener grabación</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Ocultar mi video</translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Mostrar mi video</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Eliminar historial de chat</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Editar sala</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>Mostrar pestaña</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Ocultar ventana</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>Finalizar chat</translation>
    </message>
    <message>
        <source>Group Communications</source>
        <translation>Comunicaciones de grupo</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Estacion&amp;ar llamada</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Dismiss All</source>
        <translation>Expulsar a todos</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>Expulsar a todos del chat y del uso compartido</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>Expulsar del chat y del uso compartido</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>Expulsar a todos del chat</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>Expulsar del chat</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>Silenciar a todos</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>Activar sonido de todos</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Chat privado</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Copiar invitación a Mi sala</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Enviar invitación a Mi sala por correo electrónico</translation>
    </message>
    <message>
        <source>Allow Participant Share</source>
        <translation>Permitir que el participante comparta</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Desbloquear audioconferencia</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Bloquear audioconferencia</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Ascender a moderador</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Quitar como moderador</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>Chat de grupo privado</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Configurar Mi sala</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>Answer Call</source>
        <translation>Contestar llamada</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Contestar llamada desde el teléfono</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>Agregar chat</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>Agregar llamada</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Quitar video</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Agregar video</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>Agregar llamada desde el teléfono</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Llamar desde el teléfono</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>Finalizar uso compartido</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Iniciar uso compartido</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Unirse a la sala</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Invitar a Mi sala</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>Ver %1</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Copiar número de teléfono</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>Marcar como favorito</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Cancelar suscripción</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Finalizar todas las llamadas</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Finalizar todos los chats</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Trabajo</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Celular</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Personal</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Extensión</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Conferencia</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Mover al final</translation>
    </message>
</context>
<context>
    <name>Utils::ActiveCommsDragDropHandler</name>
    <message>
        <source>Transfer or Conference</source>
        <translation>Transferir o conferencia</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>¿Desea transferir a %1 a %2 o iniciar una conferencia?</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>Sala de chat</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>¿Agregar a %1 a %2?</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>la sala de chat</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>la llamada de conferencia</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>¿Desea %1?</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>crear una sala de chat</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>iniciar una llamada de conferencia</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>¿Desea transferir a %1 a %2?</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>Utils::AvatarChooser</name>
    <message>
        <source>Choose Profile Photo</source>
        <translation>Elegir foto de perfil</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>Foto de perfil</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be used.</source>
        <translation>El archivo %1 no es una imagen que se pueda usar.</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>¿Desea transferir a %1 a %2?</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Bloquear mi identificador de llamadas</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Llamadas entrantes</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Llamadas salientes</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 habilitado</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Desvío de llamadas</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Oficina remota</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Timbre simultáneo</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>No se recibirán llamadas. Revise la configuración del desvío de llamadas y del buzón de voz.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>Desviar siempre</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>Desviar si está ocupado</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>Desviar si no está localizable</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>Desviar si no contesta</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>Unirse a la sala</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Editar sala</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Eliminar sala</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation>Al cerrar una comunicación se finalizan las llamadas y los usos compartidos correspondientes. En algunas configuraciones, al cerrar una comunicación se finaliza la sesión para todos los participantes.</translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation>Al cerrar una comunicación se finalizan las llamadas y los usos compartidos correspondientes.</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>Finalizando la comunicación</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>Transferir llamada</translation>
    </message>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>Expulsado del chat y del uso compartido</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>Expulsado del chat</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>%1 lo expulsó del chat y del uso compartido.</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>%1 lo expulsó del chat.</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>Expulsado del uso compartido</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>Se lo expulsó del uso compartido.</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>Confirm Removal</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>¿Seguro que desea eliminar el historial de chat?</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>Tipo de archivo no permitido</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>No se permiten los siguientes tipos de archivo

%1</translation>
    </message>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>Error al expulsar al participante</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>Error al bloquear la conferencia</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>Error al desbloquear la conferencia</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>Error al silenciar al participante</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>Error al activar el sonido del participante</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <comment>ERROR</comment>
        <translation>Su uso compartido se cerrará dentro de %1 minuto(s) por inactividad, a menos que lo siga usando antes.</translation>
    </message>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <comment>ERROR</comment>
        <translation>No se puede continuar el uso compartido: la aplicación o la pantalla seleccionada no está disponible.</translation>
    </message>
    <message>
        <source>Starting your share...</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Iniciando el uso compartido...</translation>
    </message>
    <message>
        <source>You are sharing your screen</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Está compartiendo su pantalla</translation>
    </message>
    <message>
        <source>Your share is paused</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Su uso compartido está en pausa</translation>
    </message>
    <message>
        <source>Hide Keypad</source>
        <translation>Ocultar teclado</translation>
    </message>
    <message>
        <source>Show Keypad</source>
        <translation>Mostrar teclado</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation>Llamando</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>Llamada activa</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mi sala</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(Propietario)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>Sala - %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Chat (%1)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>Transferir llamada: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>Difusión (%1)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Recuperar llamada estacionada</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Traer llamada</translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1 en nombre de %2</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2 llama para %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>Error Adding Contact</source>
        <comment> ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>Error al agregar el contacto</translation>
    </message>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <comment> ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>Se encontró un contacto con la misma dirección de MI en su lista de contactos (%1). Escriba otra dirección de MI para agregar un contacto nuevo.</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>Se encontraron varias coincidencias</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>Se encontraron varios contactos coincidentes en el directorio. Para asegurarse de importar la información correcta, busque en el directorio por nombre y agregue un contacto de los resultados de la búsqueda.</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>Importar información</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>¿Desea sobrescribir la información de este contacto con la del directorio?</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>Coincidencia encontrada</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Se encontró en el directorio un contacto coincidente con la misma dirección de MI. ¿Desea sobrescribir la información de este contacto con la de %1 %2 del directorio?</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Se encontró en el directorio un contacto coincidente con la misma información de contacto. ¿Desea sobrescribir la información de este contacto con la de %1 %2 del directorio?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>¿Seguro que desea quitar a %1 de su lista de contactos?</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>No active communications</source>
        <translation>No hay comunicaciones activas</translation>
    </message>
    <message>
        <source>Active communications</source>
        <translation>Comunicaciones activas</translation>
    </message>
</context>
<context>
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>Llamar como:</translation>
    </message>
</context>
<context>
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>Verificación de dirección</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>¿Necesita actualizar su dirección?</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>Podrá continuar cuando se haya actualizado su dirección.</translation>
    </message>
    <message>
        <source>No browser opened the page where your address is updated. Open this address in a browser:</source>
        <translation>Ningún navegador abrió la página donde se actualiza su dirección. Abra esta dirección en un navegador:</translation>
    </message>
    <message>
        <source>Your address could not be verified: the verification service gave no result. Please try again later.</source>
        <translation>No se pudo verificar su dirección: el servicio de verificación no dio ningún resultado. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The verification service could not be reached. Check your network connection and try again.</source>
        <translation>No se pudo conectar con el servicio de verificación. Verifique su conexión de red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>Utils::LinkOpener</name>
    <message>
        <source>Unable to Open Link</source>
        <translation>No se puede abrir el enlace</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder. Open it yourself:</source>
        <translation>Ningún programa de esta computadora pudo abrir la carpeta. Ábrala manualmente:</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Open this address in a browser:</source>
        <translation>Ningún programa de esta computadora pudo abrir el enlace. Abra esta dirección en un navegador:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>No program on this computer could open the file. Open it yourself:</source>
        <translation>Ningún programa de esta computadora pudo abrir el archivo. Ábralo manualmente:</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Agregar &amp;chat</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Chat</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Finali&amp;zar llamada</translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Agregar &amp;llamada</translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Ll&amp;amar</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Quitar &amp;video</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Agregar &amp;video</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>&amp;Videollamada</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Finalizar llamada desde el &amp;teléfono</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Agregar llamada de&amp;sde el teléfono</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Llamar desde el &amp;teléfono</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Unirse a la sala</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Invitar a Mi sala</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>C&amp;orreo electrónico</translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>Ver %1</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>&amp;Copiar número de teléfono</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Marcar como &amp;favorito</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Quitar de &amp;favoritos</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>&amp;Ver perfil</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>&amp;Editar perfil</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Cancelar suscripción</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Eliminar con&amp;tacto</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>&amp;Salir de %1</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Ce&amp;rrar sesión</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Ca&amp;ncelar inicio de sesión</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Eli&amp;minar contactos</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Silenciar</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>S&amp;ubir volumen</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>&amp;Bajar volumen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Contestar con video</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation>Seleccionar pestaña &amp;anterior</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation>Siempre &amp;visible</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation>Ventana p&amp;rincipal</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Cambiar foto de perfil</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Borrar foto de perfil</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>Mi &amp;sala</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contactos</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation>&amp;Directorio de empresa</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>&amp;Enlaces web</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation>Telefonía de e&amp;quipo</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>Mo&amp;strar llamadas</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>&amp;Marcar como visto</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>Mo&amp;strar chats</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>&amp;Marcar como leído</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>Mo&amp;strar buzón de voz</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Nuevo contacto</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>Nuevo g&amp;rupo</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Buscar contactos</translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Copiar invitación a Mi sala</translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Enviar invitación a Mi sala por correo electrónico</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation>Mostrar teclado &amp;de llamada</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>Mostrar ve&amp;ntana</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Ocultar ventana</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation>Mostrar todo el historial de chat</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Bloquear audioconferencia</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Desbloquear audioconferencia</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation>Ver &amp;participantes</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation>Ocultar &amp;participantes</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>Expulsar a todos los participantes</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Silenciar a todos los participantes</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Activar sonido de todos los participantes</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Mi perfil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation>Cancelar edición</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation>Importar información del directorio al perfil</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation>Enviar a&amp;rchivo</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation>&amp;Iniciar uso compartido</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Pausar uso compartido</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Reanudar uso compartido</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation>&amp;Finalizar uso compartido</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>M&amp;ostrar %1 al compartir</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation>Permitir que el participante &amp;comparta</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation>Silenciar al participante</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation>Activar sonido del participante</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Chat privado</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation>Expulsar al participante</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Ascender a moderador</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Quitar como moderador</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>&amp;Contactos</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>&amp;Llamadas</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>C&amp;onversaciones</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>Co&amp;municación</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>Con&amp;tacto</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Grupos</translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>Asistente &amp;ejecutivo</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation>Uso co&amp;mpartido</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation>&amp;Transferir a</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation>Con&amp;ferencia con</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Llamadas</translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Historial de chat</translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Mensajes de voz</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>Perfi&amp;l</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Agregar al grupo</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Quitar del grupo</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation>&amp;Seguridad de llamada</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation>&amp;Grabación de llamada</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>&amp;Invitaciones a Mi sala</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>&amp;Foto de perfil</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>&amp;Recuperar llamada estacionada</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Cerrar &amp;pestaña</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation>Seleccionar pestaña s&amp;iguiente</translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation>Marcar todo como visto &amp;&amp; &amp;leído</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>A&amp;brir pestaña</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>&amp;Nuevo contacto</translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation>Buzón de &amp;voz</translation>
    </message>
</context>
<context>
    <name>Utils::MenuBarHandler</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Utils::MenuHandler</name>
    <message>
        <source>Add to Group</source>
        <translation>Agregar al grupo</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Quitar del grupo</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>Eliminar contactos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>Marcar como nuevo</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>Marcar selección como vista</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>Marcar selección como nueva</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>Marcar como visto</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Agregar sala</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>Unirse a Mi sala</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Copiar invitación a Mi sala</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Enviar invitación a Mi sala por correo electrónico</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Configurar Mi sala</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>Cambiar foto de perfil</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>Borrar foto de perfil</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>Marcar llamadas como vistas</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>Marcar mensajes de voz como vistos</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>Marcar todo como visto</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Marcar todo como leído</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>You have been invited to join %1&apos;s Session.</source>
        <translation>Se le invitó a unirse a la sesión de %1.</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Usuarios:</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>Únase a la sala de %1 en %2.</translation>
    </message>
    <message>
        <source>Guest Participants: </source>
        <translation>Participantes invitados: </translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>Solo audio: </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>Mi sala
</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source>Conference ID: %1
</source>
        <translation>ID de conferencia: %1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>PIN de seguridad: %1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>PIN de moderador: %1</translation>
    </message>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1: Unirse a Mi sala</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>desconectado manualmente</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>desconectado</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>ausente manualmente</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>celular</translation>
    </message>
    <message>
        <source>call</source>
        <translation>en una llamada</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>disponible manualmente</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>teléfono de escritorio</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>ocupado manualmente</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>en una reunión</translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation>Di&amp;sponibilidad</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Reglas de disponibilidad</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>La búsqueda de Outlook se está inicializando</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>Se agotó el tiempo de espera de la operación</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>Error desconocido al obtener los contactos de Outlook</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>No contact(s) selected</source>
        <translation>No se seleccionó ningún contacto</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mi sala</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>Sala de %1</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>Chat de grupo</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 y %2 más</translation>
    </message>
</context>
<context>
    <name>Utils::SendFileChooser</name>
    <message>
        <source>Send File</source>
        <translation>Enviar archivo</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>¿Eliminar todos los archivos de registro de esta aplicación?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>Eliminar registros</translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation>Registro básico</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>Registro detallado</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>Enviar datos de análisis</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>Borrar registros</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>Mostrar registros</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Reinicie la aplicación para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>URL de configuración</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>Puente de llamadas</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN de moderador</translation>
    </message>
    <message>
        <source>PIN 1</source>
        <translation>PIN 1</translation>
    </message>
    <message>
        <source>PIN 2</source>
        <translation>PIN 2</translation>
    </message>
    <message>
        <source>Clear All Cookies</source>
        <translation>Borrar todas las cookies</translation>
    </message>
    <message numerus="yes">
        <source>A PIN has at least %n digits.</source>
        <translation>
            <numerusform>Un PIN tiene al menos %n dígito.</numerusform>
            <numerusform>Un PIN tiene al menos %n dígitos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>Habilitar la búsqueda de contactos de Outlook</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>Habilitar el calendario de Outlook</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Reinicie la aplicación para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>No tiene ninguna extensión instalada.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Nombre del proveedor: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>Ejecutar este programa al iniciar el sistema</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Actualizar contraseña</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>Confirmar la contraseña nueva</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>Preguntar antes de eliminar un contacto</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>Preguntar antes de eliminar información del historial</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>Preguntar antes de publicar información de ubicación</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>Preguntar antes de finalizar una comunicación</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>Preguntar si se debe poner una llamada en espera al iniciar una nueva</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>Habilitar errores emergentes</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>Habilitar información sobre herramientas</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation>La contraseña actual no es correcta</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation>La contraseña nueva no puede estar vacía</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation>Las contraseñas nuevas no coinciden</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Código de error: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Select other...</source>
        <translation>Seleccionar otro...</translation>
    </message>
    <message>
        <source>Standard ring signal</source>
        <translation>Tono de llamada estándar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>Rechazo de llamadas anónimas</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Desvío de llamadas</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>Si está ocupado</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>Si no contesta</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>Si no está localizable</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Timbre simultáneo</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>Hacer sonar varios dispositivos a la vez para las llamadas entrantes.</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>No sonar durante una llamada</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Oficina remota</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>Realice llamadas desde un teléfono remoto como si las hiciera desde su línea de empresa. Además, las llamadas entrantes a su línea de empresa sonarán en ese teléfono remoto.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Establecer número</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>Llamada en espera</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>Use los teléfonos seleccionados (“Ubicaciones”) como extensión de su número de teléfono de empresa y de su plan de marcación.</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>Avisar a todas las ubicaciones habilitadas para Hacer clic para marcar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Escriba la URL</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>La URL especificada no es válida.
Compruebe la URL con su proveedor de servicios</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Speakers (voice output)</source>
        <translation>Altavoces (salida de voz)</translation>
    </message>
    <message>
        <source>Microphone (voice input)</source>
        <translation>Micrófono (entrada de voz)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>Dispositivo de timbre (señal de aviso)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>Reproducir un sonido al recibir un mensaje</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>Dispositivo de captura (video)</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Tamaño de video</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Llamada de prueba</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Abrir archivo de sonido</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Archivos de sonido (*.wav)</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar predeterminado</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>Usar dispositivo de salida</translation>
    </message>
    <message>
        <source>No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.</source>
        <translation>No se está ejecutando ningún servidor de audio: las llamadas y los sonidos permanecerán en silencio, y los dispositivos podrán elegirse cuando se ejecute uno.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Automatic Callback</source>
        <translation>Devolución de llamada automática</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>Resaltar para llamar</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>Con una tecla de acceso directo, puede llamar automáticamente a los números que haya seleccionado en un texto en pantalla. Para configurarla, seleccione la combinación que prefiera en la lista desplegable situada bajo “Establecer tecla de acceso rápido”. Estas combinaciones prevalecen sobre los atajos de teclado de las aplicaciones, así que elija combinaciones de teclas que no use en otro lugar.</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>Establecer tecla de acceso rápido</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>Abrir las preferencias del sistema</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Bloquear mi identificador de llamadas</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>No se pudo establecer el atajo. Pruebe otra combinación de teclas</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Show window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>Mantener siempre visible</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>Abrir cuando suene la línea de un miembro del equipo</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>Traer al frente cuando suene la línea</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>Preguntar siempre antes de cerrar la ventana</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>Tono de llamada para la línea de un miembro del equipo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Abrir archivo de sonido</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Archivos de sonido (*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>Puede elegir las acciones que se realizarán cuando cambie su disponibilidad. Estos cambios automáticos solo se producirán si no ha establecido estas acciones manualmente en otro lugar.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>Sin reglas</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Desviar a</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Establecer número</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>Modo de aviso silencioso</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>Error: Se produjo un error al guardar los cambios. Vuelva a intentarlo más tarde o comuníquese con el administrador del sistema</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>Inició sesión, pero aún no está preparado para recibir llamadas.</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>Está listo para recibir llamadas.</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>No está disponible para recibir llamadas.</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>Trabajo posterior</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>Está en trabajo posterior a la llamada y no está disponible para recibir llamadas.</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>Cerró sesión y no recibirá llamadas.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>No está disponible para recibir llamadas</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>No tiene colas asignadas</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Habilitar %1</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>Vaya a Configuración de %1 para habilitar aplicaciones</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Configuración de %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings.</source>
        <translation>No se pudo leer su configuración, por lo que %1 usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>What could not be read was kept as:
%1</source>
        <translation>Lo que no se pudo leer se conservó como:
%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Llamadas entrantes</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Llamadas salientes</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation>Telefonía de equipo</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Reglas de disponibilidad</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Colas</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>Contactos &amp; calendarios</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>Configuración de extensiones</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Administrar extensiones</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::VoicemailPageHandler</name>
    <message>
        <source>Voicemail Service</source>
        <translation>Servicio de buzón de voz</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>Enviar todas las llamadas al buzón de voz</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>Enviar las llamadas en ocupado al buzón de voz</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>Enviar las llamadas no contestadas al buzón de voz</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>Cuando llegue un mensaje:</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>Usar mensajería unificada</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>Usar el indicador de mensaje en espera del teléfono</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>Reenviarlo a esta dirección de correo electrónico</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>establecer dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>Notificar los mensajes nuevos</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>Enviar una copia del mensaje por correo electrónico a</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>Presionar “0” para transferir a</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Agregar número</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>Número de tonos antes del saludo</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>No permitir que el llamante deje un mensaje</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>Desconectar la llamada después del saludo</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>Desviar la llamada después del saludo a</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>This is not a valid e-mail address.</source>
        <translation>Esta dirección de correo electrónico no es válida.</translation>
    </message>
</context>
<context>
    <name>Utils::StringHelper</name>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>IM Address (xmpp)</source>
        <translation>Dirección de MI (xmpp)</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>ID de Morvessant</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>Directorio corporativo (LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>Tipo de credenciales desconocido</translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation>hub</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>Debe cambiar la contraseña antes de iniciar sesión.</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>Su contraseña venció hace %1 día(s). Actualice la contraseña.</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>Su contraseña vence hoy. Actualice la contraseña.</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>Su contraseña vence dentro de %1 día(s). Actualice la contraseña.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Error al iniciar el uso compartido. (%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>Ya está en el uso compartido. Cierre sesión en sus otros clientes. (%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>No se puede conectar con la sesión de uso compartido. (%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Error al empezar el uso compartido. (%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Establezca sus credenciales</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation>El campo está vacío. Escriba una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>El cliente encontró un error al intentar agregar un participante. Se alcanzó el número máximo de llamadas activas.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>El cliente encontró un error al intentar localizar al participante. No se encontró la llamada o el participante.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>El cliente encontró un error al intentar agregar un participante. Se alcanzó el número máximo de participantes.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ayer, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation>&amp;Hub</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Utils::TextSelection</name>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
</context>
<context>
    <name>Utils::TimelineUiHelper</name>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>Error en la acción</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>No se pudieron eliminar los mensajes seleccionados. Vuelva a intentarlo más tarde o comuníquese con el administrador.</translation>
    </message>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>Error en la acción</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>No se pudo establecer el estado seleccionado de los mensajes. Vuelva a intentarlo más tarde o comuníquese con el administrador.</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>Error de configuración</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>No se puede cargar el contenido</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Enlace web</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation>Confirmar llamada</translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation>Al contestar una llamada, la llamada en curso se pondrá en espera. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Error en la llamada</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>No se admiten llamadas de emergencia. Utilice otro teléfono.</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation>Error al unirse a la sala</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation>La sala de %1 no está disponible.</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>Error en la videollamada</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>No se puede iniciar el video. Verifique que ninguna otra aplicación esté usando la cámara y que los controladores de la cámara web estén actualizados.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation>Error en la acción</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation>Error al agregar a %1 a la conferencia. Vuelva a intentarlo más tarde o comuníquese con su proveedor de servicios para obtener más información.</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation>Error en la llamada al teléfono</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>Error del dispositivo de audio</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>No se detectó ningún dispositivo de audio que funcione. Verifique que el dispositivo de audio esté conectado y funcione.</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>Error del dispositivo de salida</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>No se detectó ningún dispositivo de salida que funcione. Verifique que el dispositivo de audio esté conectado y funcione.</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>Error del dispositivo de entrada</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>No se detectó ningún dispositivo de entrada que funcione. Verifique que el dispositivo de audio esté conectado y funcione.</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>Error del dispositivo de audio</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>El dispositivo de salida actual no es compatible. Verifique en la configuración del dispositivo que la frecuencia de muestreo no supere 96 kHz o cambie el dispositivo de salida.</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Error al transferir la llamada</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Se produjo un error al transferir la llamada. Verifique el número e vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Sala privada</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Esta sala privada está restringida a sus miembros. Como no es miembro de esta sala, no puede unirse a ella.</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>Error al unirse a la sala</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>Se le prohibió el acceso a la sala y no puede unirse</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Error al editar la sala</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>No es el propietario de esta sala. Solo el propietario puede editarla.</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Error al eliminar la sala</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>No es el propietario de esta sala. Solo el propietario puede eliminarla.</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation>No se puede agregar a las siguientes personas a la sesión porque no tienen dirección de MI:</translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation>Error al agregar personas</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Error al enviar el mensaje</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>No se pudo enviar el mensaje debido a un problema de red. Por ello, es posible que algunos mensajes de chat no se vean en el historial.</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>No se puede unir</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>Parece que la sala seleccionada no se configuró. Disculpe las molestias.</translation>
    </message>
</context>
<context>
    <name>Utils::ZorvUrlHandler</name>
    <message>
        <source>Join Room</source>
        <translation>Unirse a la sala</translation>
    </message>
    <message>
        <source>Do you want to join %1&apos;s room?</source>
        <translation>¿Desea unirse a la sala de %1?</translation>
    </message>
    <message>
        <source>Failed to Join Room</source>
        <comment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>Error al unirse a la sala</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <comment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>No se pudo unir a la sala de %1 debido a problemas de conexión de red. Vuelva a intentarlo cuando se restablezca la conexión</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No web links are set up.</source>
        <translation>No hay enlaces web configurados.</translation>
    </message>
    <message>
        <source>Loading web links…</source>
        <translation>Cargando enlaces web…</translation>
    </message>
    <message>
        <source>The web link opens outside this window.</source>
        <translation>El enlace web se abre fuera de esta ventana.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat de grupo</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>Se necesita una contraseña para entrar en esta sala</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Escriba un nombre de grupo</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>Editar nombre del grupo</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>Consola de depuración</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>Mantener la ventana siempre visible</translation>
    </message>
    <message>
        <source>Stanza</source>
        <translation>Estrofa</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>YrmShareSelector</name>
    <message>
        <source>Display %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Cargando vista previa</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>Seleccionar pantalla o aplicación</translation>
    </message>
    <message>
        <source>Share display: %1 %2</source>
        <translation>Compartir pantalla: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Share application: %1 %2</source>
        <translation>Compartir aplicación: %1 %2</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>También puede compartir una sola aplicación. Inicie una ahora para ver aquí esa opción.</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>Nota: Las ventanas minimizadas no se pueden compartir. Vuelva a abrir la ventana para seleccionarla.</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>El propietario deshabilitó el uso compartido para los participantes. El uso compartido es de solo lectura.</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Iniciar uso compartido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Or a Single Window</source>
        <translation>O una sola ventana</translation>
    </message>
    <message>
        <source>Share window: %1 %2</source>
        <translation>Compartir ventana: %1 %2</translation>
    </message>
    <message>
        <source>No window can be shared on its own now.</source>
        <translation>Ahora no se puede compartir ninguna ventana por separado.</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>Casilla</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>Confirmar contraseña nueva</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
</context>
</TS>
