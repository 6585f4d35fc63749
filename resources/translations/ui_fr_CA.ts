<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation>Afficher le débogage de session</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>Afficher la vue des styles</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>Afficher la console de débogage XMPP</translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation>Faire planter le client</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Tous droits réservés.</translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation>Ce programme utilise la boîte à outils Qt, %1, sous la licence GNU Lesser General Public License version 3.</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License</source>
        <translation>GNU Lesser General Public License</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveCommsList</name>
    <message>
        <source>Calling…</source>
        <translation>Appel en cours…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En garde</translation>
    </message>
    <message>
        <source>Active · %1</source>
        <translation>Actif · %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Clavardage</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Garde</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parquer</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation>Erreur d&apos;initialisation</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation>L&apos;initialisation de l&apos;application a échoué.</translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>Nouvelle version obligatoire disponible</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>Une nouvelle version obligatoire est disponible. Vous devez effectuer la mise à jour pour continuer à utiliser l&apos;application.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>Une nouvelle version est disponible. Voulez-vous effectuer la mise à jour maintenant?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>Une nouvelle version est disponible et doit être installée pour continuer. Sélectionnez OK pour fermer %1 et télécharger la nouvelle version. Une fois le téléchargement terminé, installez la nouvelle version.</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation>Erreur lors du téléchargement de la nouvelle version</translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation>Avis relatif aux appels d&apos;urgence (E911)</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>AVERTISSEMENT&#xa0;: n&apos;utilisez votre téléphone logiciel pour composer le 911 que depuis votre emplacement physique enregistré. Une utilisation depuis un autre emplacement peut acheminer les appels au 911 vers un mauvais centre de répartition, ce qui risque de retarder ou d&apos;empêcher l&apos;intervention des services d&apos;urgence. Il est recommandé de conserver un autre moyen d&apos;accès aux services 911.</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation>Les données de configuration des extensions ont été perdues. Accédez aux Options pour les reconfigurer.</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation>L&apos;historique des clavardages a été perdu en raison de la corruption du «&#xa0;stockage des clés&#xa0;».</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation>Les options enregistrées ont été perdues. Veuillez les reconfigurer.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>Le client n&apos;a pu afficher aucun contenu et va se déconnecter. Veuillez vous reconnecter et, si le problème persiste, contactez votre administrateur système.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>Le client n&apos;a pu afficher aucun contenu et va se fermer. Redémarrez le client et, si le problème persiste, contactez votre administrateur système.</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>Impossible d&apos;afficher le contenu</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>Le client ne parvient pas à se connecter au serveur. Vérifiez votre connexion Internet. Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation>Utilisateur non valide</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>La connexion au serveur a échoué. Réessayez plus tard. Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation>Impossible de récupérer la configuration</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation>Cet appareil n&apos;est pas correctement enregistré. Veuillez contacter votre administrateur système.</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation>Erreur de configuration. Veuillez contacter votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>Déconnexion forcée</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>Vous avez été déconnecté, car vous vous êtes connecté depuis un autre client %1.</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>Vous avez été déconnecté. Soit vos informations de connexion ont changé, soit une erreur de serveur s&apos;est produite. Reconnectez-vous ou, si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>%1 Connectivity</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>Connectivité %1</translation>
    </message>
    <message>
        <source>Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid credentials in order to access the network. If credentials are not provided, some of the application&apos;s features may be unavailable.</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>Un proxy %1 sécurisé a été détecté lors du test de connectivité %1. Demandez des identifiants valides à votre administrateur système pour accéder au réseau. Sans identifiants, certaines fonctionnalités de l&apos;application risquent de ne pas être disponibles.</translation>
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
        <translation>Utilisation&#xa0;: %1 [options]

Options&#xa0;:
  %2  Exécuter en tant qu&apos;appareil de salle de réunion&#xa0;: une fenêtre plein écran connectée avec le
                     compte de la salle (l&apos;assistant de configuration s&apos;affiche d&apos;abord tant que la salle n&apos;est pas configurée).
  %3 Démarrer sans rapport de plantage.
  %4&lt;link&gt;      Ouvrir un lien du schéma d&apos;URL du programme (contenu en Base64).
  %5             Afficher cette aide et quitter.
</translation>
    </message>
    <message>
        <source>Invalid Server Address</source>
        <comment>ERROR TITLE for The server address is not valid.</comment>
        <translation>Adresse du serveur non valide</translation>
    </message>
    <message>
        <source>The server address is not valid. Enter a host name or an http(s) address of the server, or leave the field empty for the default server.</source>
        <comment>ERROR DESCRIPTION The server address is not valid.</comment>
        <translation>L&apos;adresse du serveur n&apos;est pas valide. Saisissez un nom d&apos;hôte ou une adresse http(s) du serveur, ou laissez le champ vide pour le serveur par défaut.</translation>
    </message>
    <message>
        <source>%1 cannot write its log files to %2, so it runs without a log.</source>
        <translation>%1 ne peut pas écrire ses fichiers journaux dans %2&#xa0;: il fonctionne donc sans journal.</translation>
    </message>
    <message>
        <source>No Notification Area</source>
        <translation>Aucune zone de notification</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: start %1 again to bring its window back.</source>
        <translation>Ce bureau n’a pas de zone de notification&#xa0;: %1 n’y affiche donc pas d’icône. Il continue de fonctionner sans fenêtre&#xa0;: démarrez %1 de nouveau pour faire réapparaître sa fenêtre.</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony</source>
        <translation>Téléphonie d&apos;équipe</translation>
    </message>
</context>
<context>
    <name>BlfRow</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1 appelle</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>Intercepter</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activer le micro</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>En garde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Incoming call: %1</source>
        <translation>Appel entrant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Answering puts the current call on hold.</source>
        <translation>Répondre met l&apos;appel en cours en garde.</translation>
    </message>
</context>
<context>
    <name>CRDialpad</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Enter a number or a name</source>
        <translation>Saisissez un numéro ou un nom</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No one found</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>CRMainView</name>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.</source>
        <translation>La salle n&apos;a pas pu se connecter à son calendrier; ses réunions ne sont donc pas affichées. Veuillez contacter votre administrateur.</translation>
    </message>
</context>
<context>
    <name>CRMeetingList</name>
    <message>
        <source>Today&apos;s meetings</source>
        <translation>Réunions du jour</translation>
    </message>
    <message>
        <source>Nothing is booked in this room today.</source>
        <translation>Aucune réservation dans cette salle aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>%1, access code %2</source>
        <translation>%1, code d&apos;accès %2</translation>
    </message>
    <message>
        <source>Touch to join</source>
        <translation>Touchez pour rejoindre</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>En cours&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Room calendar</source>
        <translation>Calendrier de la salle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Session behavior</source>
        <translation>Comportement de la session</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finishing the calendar connection...</source>
        <translation>Finalisation de la connexion au calendrier...</translation>
    </message>
    <message>
        <source>The room&apos;s calendars could not be loaded.</source>
        <translation>Impossible de charger les calendriers de la salle.</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>Se reconnecter</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarAuthView</name>
    <message>
        <source>Sign in to the calendar</source>
        <translation>Se connecter au calendrier</translation>
    </message>
    <message>
        <source>The Microsoft Exchange account whose calendars hold the room&apos;s meetings.</source>
        <translation>Le compte Microsoft Exchange dont les calendriers contiennent les réunions de la salle.</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse courriel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Looking for the server...</source>
        <translation>Recherche du serveur...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connecté.</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Choose the room&apos;s calendar</source>
        <translation>Choisir le calendrier de la salle</translation>
    </message>
    <message>
        <source>Connect with a calendar first.</source>
        <translation>Connectez d&apos;abord un calendrier.</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Connect with a calendar</source>
        <translation>Connecter un calendrier</translation>
    </message>
    <message>
        <source>With a calendar the room shows its meetings and joins them with one touch.</source>
        <translation>Avec un calendrier, la salle affiche ses réunions et les rejoint d&apos;une simple pression.</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Aucun calendrier</translation>
    </message>
    <message>
        <source>Microsoft Exchange</source>
        <translation>Microsoft Exchange</translation>
    </message>
    <message>
        <source>Connected. Next chooses the room&apos;s calendar.</source>
        <translation>Connecté. Suivant permet de choisir le calendrier de la salle.</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>The license agreement could not be loaded. It is available from your administrator.</source>
        <translation>Impossible de charger le contrat de licence. Vous pouvez l&apos;obtenir auprès de votre administrateur.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>The room is ready</source>
        <translation>La salle est prête</translation>
    </message>
    <message>
        <source>Press Finish to start the room.</source>
        <translation>Appuyez sur Terminer pour démarrer la salle.</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Choose the language</source>
        <translation>Choisir la langue</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Session behavior</source>
        <translation>Comportement de la session</translation>
    </message>
    <message>
        <source>Answer incoming calls automatically</source>
        <translation>Répondre automatiquement aux appels entrants</translation>
    </message>
    <message>
        <source>End the meeting when the last participant leaves</source>
        <translation>Terminer la réunion lorsque le dernier participant la quitte</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>Sign in with the room&apos;s account</source>
        <translation>Se connecter avec le compte de la salle</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Server (leave empty for the default)</source>
        <translation>Serveur (laisser vide pour la valeur par défaut)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation>Appel de groupe (%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>Appel de groupe</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>Appel de dirigeant (%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>Accepté automatiquement dans %1</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>Appel vidéo entrant, %1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>Appel entrant, %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Répondre avec vidéo</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>Répondre en audio seulement</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Clavardage</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <source>Video (Sent) statistics</source>
        <translation>Statistiques vidéo (envoi)</translation>
    </message>
    <message>
        <source>Video (Recv) statistics</source>
        <translation>Statistiques vidéo (réception)</translation>
    </message>
    <message>
        <source>Audio statistics</source>
        <translation>Statistiques audio</translation>
    </message>
    <message>
        <source>Audio modes</source>
        <translation>Modes audio</translation>
    </message>
    <message>
        <source>Mouse-over modes in Audio statistics to see descriptions</source>
        <translation>Survolez les modes dans les statistiques audio pour voir leur description</translation>
    </message>
    <message>
        <source>0 to disable.</source>
        <translation>0 pour désactiver.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Decode Timing</source>
        <translation>Temps de décodage</translation>
    </message>
    <message>
        <source>Audio Codecs</source>
        <translation>Codecs audio</translation>
    </message>
    <message>
        <source>Received video stream statistics</source>
        <translation>Statistiques du flux vidéo reçu</translation>
    </message>
    <message>
        <source>Sent video stream statistics</source>
        <translation>Statistiques du flux vidéo envoyé</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Add to Call</source>
        <translation>Ajouter à l&apos;appel</translation>
    </message>
    <message>
        <source>Transfer Call To</source>
        <translation>Transférer l&apos;appel à</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>Enregistrement suspendu</translation>
    </message>
    <message>
        <source>Park Call At</source>
        <translation>Parquer l&apos;appel sur</translation>
    </message>
    <message>
        <source>Extension or name; Enter parks the call at your own extension</source>
        <translation>Poste ou nom; Entrée parque l&apos;appel sur votre propre poste</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>Nom ou numéro</translation>
    </message>
    <message>
        <source>Complete Transfer</source>
        <translation>Terminer le transfert</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parquer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Unmute Speaker</source>
        <translation>Réactiver le haut-parleur</translation>
    </message>
    <message>
        <source>Mute Speaker</source>
        <translation>Couper le haut-parleur</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>Transfert de fichier entrant</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>Clavardage de groupe (%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>Nouveau message de %1, %2</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Ouvrir le clavardage</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>Cliquez pour afficher le contenu partagé.</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>Ma salle (%1)</translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation>Clavardage</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Scroll down to see new messages</source>
        <translation>Faites défiler vers le bas pour voir les nouveaux messages</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Invite to Room</source>
        <translation>Inviter dans la salle</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Masquer le Hub</translation>
    </message>
    <message>
        <source>End Participant&apos;s Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Arrêter le partage du participant</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>Modifier la salle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Salle privée</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Salle publique</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>Activer l&apos;historique</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>Retirer des participants de la salle&#xa0;:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Aucun mot de passe</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>Supprimer la salle?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>Voulez-vous vraiment supprimer?</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>Toujours demander avant de supprimer une salle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation>Toujours demander avant de fermer la fenêtre Téléphonie d&apos;équipe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connecté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Nom du fournisseur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>Votre profil</translation>
    </message>
    <message>
        <source>Your contact list cannot be changed</source>
        <translation>Votre liste de contacts ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ContactCardFooter</name>
    <message>
        <source>Import from Directory</source>
        <translation>Importer depuis l&apos;annuaire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation>Aucun contact ne correspond à votre recherche</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Aucun contact pour l&apos;instant</translation>
    </message>
    <message>
        <source>Type a name above to find people in the directory and add them.</source>
        <translation>Saisissez un nom ci-dessus pour trouver des personnes dans l&apos;annuaire et les ajouter.</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <source>IM: %1</source>
        <translation>MI&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Transfer Now</source>
        <translation>Transférer maintenant</translation>
    </message>
    <message>
        <source>Talk First</source>
        <translation>Parler d&apos;abord</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>Si vous activez l&apos;historique, toute personne qui rejoint cette salle verra les %1 derniers messages envoyés</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Créer une salle</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Modifier la salle</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>Salle passée en salle privée</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>La salle de clavardage est devenue privée. Invitez de nouveau les membres dans la salle de clavardage.</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Voulez-vous vraiment supprimer %1?</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>Emplacement à publier&#xa0;: %1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>Utiliser l&apos;emplacement automatique&#xa0;: %1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>Aucun emplacement à publier n&apos;est défini</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Aucune heure</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Heures suggérées</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (Heure de l&apos;ordinateur)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (Heure automatique)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (Dernière utilisée)</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui à tout</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Non à tout</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>Vérifier le mot de passe</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>Ne peut pas être vide</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>Le mot de passe a été modifié.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation>Code d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation>Échec de la modification du mot de passe</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Modifier maintenant</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>Envoi de la demande, veuillez patienter...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation>Échec de la modification du mot de passe. Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié?</translation>
    </message>
</context>
<context>
    <name>Dialogs::SimpleCredentialsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>Si vous fermez cette fenêtre, vous ne recevrez plus les mises à jour d&apos;état des appels de l&apos;équipe. Pour rouvrir la fenêtre, choisissez %1 &gt; Téléphonie d&apos;équipe.

Voulez-vous vraiment fermer la fenêtre?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>Cliquez pour fermer cette notification</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation>%1 (invité) demande à rejoindre votre salle.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mois dernier</translation>
    </message>
    <message>
        <source>All History</source>
        <translation>Tout l&apos;historique</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Supprimer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation>Aucun historique pour l&apos;instant</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
</context>
<context>
    <name>HubPane</name>
    <message>
        <source>The hub is not available while the connection to the service is restored.</source>
        <translation>Le Hub n&apos;est pas disponible pendant le rétablissement de la connexion au service.</translation>
    </message>
    <message>
        <source>The hub could not be loaded.</source>
        <translation>Impossible de charger le Hub.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation>Lire la suite...</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>My Room</source>
        <translation>Ma salle</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Paramètres d&apos;appel</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salles</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>Mon emplacement</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>Votre emplacement est déterminé automatiquement lorsqu&apos;un changement d&apos;emplacement est détecté. Vous pouvez publier l&apos;emplacement déterminé automatiquement ou définir manuellement la description de l&apos;emplacement et le fuseau horaire.</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>Utiliser l&apos;emplacement automatique</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>Utiliser un emplacement manuel</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>Définir l&apos;emplacement</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>Tenir compte de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>Toujours demander avant de publier de nouvelles informations d&apos;emplacement</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>Publier l&apos;emplacement</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>Aucun emplacement</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation>Vérification du réseau…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>Déconnexion…</translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation>Connectez-vous à votre compte</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Se connecter automatiquement</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>Envoi des journaux en cours.</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>Journaux envoyés.</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>Échec de l&apos;envoi des journaux.</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>Envoyer les journaux</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Describe the problem:</source>
        <translation>Décrivez le problème :</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation>Rechercher ou composer</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historique des appels</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historique des clavardages</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Appeler %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salles</translation>
    </message>
    <message>
        <source>Web Links</source>
        <translation>Liens Web</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>You have no rooms.</source>
        <translation>Vous n&apos;avez aucune salle.</translation>
    </message>
    <message>
        <source>The hub is not available.</source>
        <translation>Le Hub n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>Mes enregistrements</translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation>Saisissez un message</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>You said: %1</source>
        <translation>Vous avez écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 sends you the file %2</source>
        <translation>%1 vous envoie le fichier %2</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>Binettes</translation>
    </message>
</context>
<context>
    <name>ModeInput</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation>Dans le clavardage&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1 a rejoint le clavardage. %2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1 a demandé à rejoindre votre salle et a été refusé. %2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1 a quitté la salle. %2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1 a été exclu. %2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1 a quitté le clavardage. %2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1 demande à rejoindre votre salle. %2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1 a rejoint votre salle. %2</translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation>Votre partage a été arrêté.</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1 a arrêté le partage. %2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1 a commencé un partage. %2</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>Faites glisser des contacts depuis la liste de contacts pour les ajouter comme participants à ce clavardage.</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>Le fichier reçu %1 semble endommagé.</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1 a essayé d&apos;envoyer un type de fichier que vous n&apos;êtes pas autorisé à recevoir.</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>Vous avez essayé d&apos;envoyer le fichier %1, qui est utilisé par quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>Le type du ou des fichiers sélectionnés n&apos;est pas autorisé à l&apos;envoi.</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 est en train d&apos;écrire...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1 sont en train d&apos;écrire...</translation>
    </message>
    <message>
        <source>Unable to Open File</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>No program on this computer opens files of this type:

%1

Show it in its folder to open it with another program.</source>
        <translation>Aucun programme de cet ordinateur n&apos;ouvre les fichiers de ce type :

%1

Affichez-le dans son dossier pour l&apos;ouvrir avec un autre programme.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>The file %1 is larger than the service accepts and was not sent.</source>
        <comment>ERROR</comment>
        <translation>Le fichier %1 dépasse la taille acceptée par le service et n&apos;a pas été envoyé.</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>All network-based features are unavailable. Check your network connection. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Aucune fonctionnalité réseau n&apos;est disponible. Vérifiez votre connexion réseau. Si le problème persiste, contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Les appels sont actuellement indisponibles. Si le problème persiste, contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Le clavardage est actuellement indisponible. Si le problème persiste, contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Les appels et le clavardage sont actuellement indisponibles. Si le problème persiste, contactez votre administrateur.</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Please contact your service provider</source>
        <comment>ERROR DESCRIPTION Please contact your service provider</comment>
        <translation>Veuillez contacter votre fournisseur de services</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <comment>ERROR DESCRIPTION You can update your credentials from the %1</comment>
        <translation>Vous pouvez mettre à jour vos identifiants depuis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>ERROR DESCRIPTION Options</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Network connection lost</source>
        <comment>ERROR TITLE for All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Connexion réseau perdue</translation>
    </message>
    <message>
        <source>All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Aucune fonctionnalité réseau n&apos;est disponible. Vérifiez votre connexion réseau. Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Appels indisponibles</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Les appels sont indisponibles. Vérifiez que votre connexion réseau autorise les appels (SIP). Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Clavardage indisponible</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Le clavardage est indisponible. Vérifiez que votre connexion réseau autorise la messagerie (XMPP). Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Certaines fonctions sont indisponibles</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Les paramètres d&apos;appel et les appels depuis le téléphone sont indisponibles. Vérifiez votre connexion réseau. Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Appel depuis le téléphone indisponible</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Les appels depuis le téléphone sont indisponibles. Vérifiez votre connexion réseau et que votre compte est correctement configuré. Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Erreur de récupération de l&apos;historique</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Impossible de récupérer les journaux d&apos;appels à jour. Vérifiez votre connexion réseau. Si le problème persiste, contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Erreur d&apos;identifiants de l&apos;annuaire d&apos;entreprise</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Vos identifiants LDAP semblent indisponibles ou non valides. %1.</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Appels d&apos;urgence indisponibles</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>Les appels d&apos;urgence ne sont pas pris en charge. Veuillez utiliser un autre téléphone.</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>Version de la liste de contacts incompatible</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>Version de la liste de contacts incompatible&#xa0;: la liste de contacts est en lecture seule.</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Aucune nouvelle communication possible</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Le nombre maximal de fenêtres de communication est atteint. Fermez-en quelques-unes pour en ouvrir de nouvelles.</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>Le mot de passe expire bientôt</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>Le mot de passe a expiré</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Erreur de l&apos;annuaire d&apos;entreprise (LDAP)</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>Erreur de l&apos;annuaire d&apos;entreprise (LDAP)</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>Impossible de se connecter au serveur LDAP.</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Outlook non détecté</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Une erreur s&apos;est produite lors de la recherche de Microsoft Outlook sur votre système. Si Outlook est installé, quittez et redémarrez votre client. Si Outlook n&apos;est pas installé, vous pouvez désactiver les fonctionnalités Outlook via %1.</translation>
    </message>
    <message>
        <source>Outlook Plugin Error</source>
        <comment>ERROR TITLE for outlook plugin error</comment>
        <translation>Erreur du plug-in Outlook</translation>
    </message>
    <message>
        <source>There is a setup error in outlook plugin. Please re-install outlook plugin.</source>
        <comment>ERROR DESCRIPTION a help tip for resolving outlook plugin error</comment>
        <translation>Le plug-in Outlook est mal installé. Veuillez réinstaller le plug-in Outlook.</translation>
    </message>
    <message>
        <source>Chat from %1 closed unread: too many communications</source>
        <comment>ERROR TITLE for a chat the session limit closed</comment>
        <translation>Clavardage de %1 fermé sans être lu&#xa0;: trop de communications</translation>
    </message>
    <message numerus="yes">
        <source>Chats from %1 and %n other(s) closed unread: too many communications</source>
        <comment>ERROR TITLE for chats the session limit closed</comment>
        <translation>
            <numerusform>Clavardages de %1 et de %n autre personne fermés sans être lus&#xa0;: trop de communications</numerusform>
            <numerusform>Clavardages de %1 et de %n autres personnes fermés sans être lus&#xa0;: trop de communications</numerusform>
        </translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached, so these chats were closed before you read them. Their messages are kept: open the chat from Chat History once you have closed a communication window.

%1</source>
        <comment>ERROR DESCRIPTION for chats the session limit closed</comment>
        <translation>Le nombre maximal de fenêtres de communication est atteint&#xa0;: ces clavardages ont donc été fermés avant que vous ne les lisiez. Leurs messages sont conservés&#xa0;: ouvrez le clavardage depuis l&apos;historique des clavardages une fois une fenêtre de communication fermée.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 more messages from %n people were not kept.</source>
        <comment>ERROR DESCRIPTION for held messages of closed chats that were dropped</comment>
        <translation>
            <numerusform>%1 messages de plus de %n personne n&apos;ont pas été conservés.</numerusform>
            <numerusform>%1 messages de plus de %n personnes n&apos;ont pas été conservés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historique des clavardages</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historique des appels</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>Clavier numérique</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>Boîte vocale</translation>
    </message>
</context>
<context>
    <name>Orq::Actions::Provider</name>
    <message>
        <source>Start Communication</source>
        <translation>Démarrer une communication</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Clavarder</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>Call from Desk Phone</source>
        <translation>Appeler depuis le téléphone de bureau</translation>
    </message>
    <message>
        <source>Share Desktop</source>
        <translation>Partager le bureau</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Rejoindre la salle</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Inviter dans Ma salle</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un courriel</translation>
    </message>
    <message>
        <source>View Hub</source>
        <translation>Afficher le Hub</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>Masquer le Hub</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Copier le numéro de téléphone</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Afficher le profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Se désabonner</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Retirer le contact</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parquer</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Envoyer un fichier</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Ouvrir l&apos;URL</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Récupérer l&apos;appel parqué</translation>
    </message>
    <message>
        <source>Retrieve Parked Call on Phone</source>
        <translation>Récupérer l&apos;appel parqué depuis le téléphone</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Basculer l&apos;appel</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Appel de test</translation>
    </message>
    <message>
        <source>Copy Guest Join Link</source>
        <translation>Copier le lien d&apos;accès invité</translation>
    </message>
    <message>
        <source>Reset Guest Join Link</source>
        <translation>Réinitialiser le lien d&apos;accès invité</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Centre d&apos;appels</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Répondre depuis le téléphone</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Rejoindre le Hangout</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Terminer tous les appels</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Terminer tous les clavardages</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
</context>
<context>
    <name>Orq::MediaEngine::WebRTC::CallDebugInfo</name>
    <message>
        <source>No call</source>
        <translation>Aucun appel</translation>
    </message>
    <message>
        <source>The call has ended</source>
        <translation>L&apos;appel est terminé</translation>
    </message>
</context>
<context>
    <name>Orq::Models::Groups</name>
    <message>
        <source>Other Contacts</source>
        <translation>Autres contacts</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>Orq::Services::CalendarManager</name>
    <message>
        <source>Weekly planning</source>
        <translation>Planification hebdomadaire</translation>
    </message>
    <message>
        <source>Harbour room (2nd floor)</source>
        <translation>Salle du Port (2e étage)</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revue de conception</translation>
    </message>
    <message>
        <source>Customer call</source>
        <translation>Appel client</translation>
    </message>
    <message>
        <source>No Exchange server was found for %1.</source>
        <translation>Aucun serveur Exchange n&apos;a été trouvé pour %1.</translation>
    </message>
    <message>
        <source>The Exchange server refused the user name or password.</source>
        <translation>Le serveur Exchange a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The calendar account %1 no longer accepts the room&apos;s sign-in.</source>
        <translation>Le compte de calendrier %1 n&apos;accepte plus la connexion de la salle.</translation>
    </message>
    <message>
        <source>Summit room (5th floor)</source>
        <translation>Salle du Sommet (5e étage)</translation>
    </message>
    <message>
        <source>Board room</source>
        <translation>Salle du conseil</translation>
    </message>
</context>
<context>
    <name>Orq::Simulation::AddressVerification</name>
    <message>
        <source>Enter the street and house number.</source>
        <translation>Saisissez le numéro et le nom de la rue.</translation>
    </message>
    <message>
        <source>The street address needs a house number.</source>
        <translation>L&apos;adresse doit comporter un numéro de rue.</translation>
    </message>
    <message>
        <source>Enter the city.</source>
        <translation>Saisissez la ville.</translation>
    </message>
    <message>
        <source>The postcode must have five digits.</source>
        <translation>Le code postal doit comporter cinq chiffres.</translation>
    </message>
    <message>
        <source>Your emergency address has been verified. You can return to the softphone.</source>
        <translation>Votre adresse d&apos;urgence a été vérifiée. Vous pouvez revenir au téléphone logiciel.</translation>
    </message>
    <message>
        <source>The verification has ended.</source>
        <translation>La vérification a pris fin.</translation>
    </message>
    <message>
        <source>The address could not be verified: %1</source>
        <translation>L&apos;adresse n&apos;a pas pu être vérifiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Street and house number</source>
        <translation>Numéro et rue</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Verify address</source>
        <translation>Vérifier l&apos;adresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Emergency Address</source>
        <translation>Adresse d&apos;urgence</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>My Location</source>
        <translation>Mon emplacement</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Aucune connexion</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Parle</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Modérateur</translation>
    </message>
</context>
<context>
    <name>PresenceChooser</name>
    <message>
        <source>Type a status message</source>
        <translation>Saisissez un message d&apos;état</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>Les utilisateurs suivants souhaitent partager leurs informations de disponibilité avec vous&#xa0;:</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>L&apos;utilisateur suivant souhaite partager ses informations de disponibilité avec vous&#xa0;:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Appeler depuis le téléphone</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>Service de numérotation</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation>Impossible de lancer la communication de groupe. Vous ne pouvez pas sélectionner plus de %1 contacts pour démarrer une communication de groupe. Vérifiez votre sélection et réessayez.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation>Impossible d&apos;ajouter les contacts à la communication. Vous ne pouvez plus ajouter de contacts à votre communication de groupe.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation>Impossible d&apos;ajouter les contacts à la communication. Vous ne pouvez pas ajouter plus de %1 contacts à votre communication de groupe. Vérifiez votre sélection et réessayez.</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>Confirmer le partage</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>Vous avez choisi de démarrer plusieurs partages. En sélectionnant Oui, vous diffuserez votre bureau dans plusieurs communications. Notez que l&apos;arrêt d&apos;un partage n&apos;arrête pas tous les partages. Chaque session doit être fermée individuellement.</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>Confirmer l&apos;appel</translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation>Démarrer un appel mettra l&apos;appel en cours en garde. Continuer?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>Le contact existe déjà</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Cette personne figure déjà dans votre liste de contacts sous le nom d&apos;affichage %1</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Voulez-vous vraiment retirer %1 de votre liste de contacts?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>Voulez-vous vraiment retirer le groupe %1 de votre liste?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Intégration d&apos;Outlook</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>Si Outlook est installé sur votre ordinateur, vous pouvez autoriser le client à rechercher vos contacts Outlook et à suivre les événements de votre calendrier. Pour cela, vous devez autoriser %1 à accéder aux informations d&apos;Outlook.

Vous pourrez modifier ces paramètres plus tard dans la section Extensions de %2.
Autoriser? </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation>Centre d&apos;&amp;appels</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Appels entrants</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>Appels sortants</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Ouvrir l&apos;application</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation>Avec %1</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Récupérer l&apos;appel parqué</translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation>Avec le téléphone</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation>Bascu&amp;ler l&apos;appel</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Trier par prénom</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>Afficher les contacts hors ligne</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation>Afficher les photos de profil</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Mettre à jour l&apos;adresse d&apos;urgence</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>Copier le lien d&apos;accès &amp;invité</translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Réinitialiser le lien d&apos;accès invité</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation>Appel de &amp;test</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Récupérer l&apos;appel parqué</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>Trier les contacts</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation>version %1 build %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>Téléphonie d&apos;équipe</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1 appelle %2 </translation>
    </message>
</context>
<context>
    <name>QML::CallDebugWindowBase</name>
    <message>
        <source>Call Debug Info</source>
        <translation>Infos de débogage de l&apos;appel</translation>
    </message>
</context>
<context>
    <name>QML::CommunicationNotification</name>
    <message>
        <source>URL for more info is missing</source>
        <translation>L&apos;URL d&apos;informations supplémentaires est manquante</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>L&apos;URL d&apos;informations supplémentaires n&apos;est pas valide</translation>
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
        <translation>L&apos;application ne parvient pas à se connecter au serveur. Vérifiez votre connexion Internet. Si le problème persiste, contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Connexion impossible en raison d&apos;un problème d&apos;authentification. Veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>La connexion au serveur a échoué. Réessayez plus tard. Si le problème persiste, contactez votre administrateur.</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR</comment>
        <translation>Cet appareil n&apos;est pas correctement enregistré. Veuillez contacter votre administrateur système.</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>Erreur de configuration. Veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Appel en cours...</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Ringing...</source>
        <translation>Sonnerie...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En garde</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Appel terminé</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>PIN de conférence</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>ID de conférence</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>PIN participant</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>Code secret</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Ma salle</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salle</translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>Nouveaux compléments</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>Envoyer les journaux</translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>Mes contacts</translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation>Confirmer l&apos;appel</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>Voulez-vous appeler %1</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>Voulez-vous vraiment retirer les contacts sélectionnés de votre liste de contacts?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Voulez-vous vraiment retirer %1 de votre liste de contacts?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>Voulez-vous vraiment supprimer ce message?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>Voulez-vous vraiment supprimer ces messages?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>Le contact existe déjà</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>Cette personne figure déjà dans votre liste de contacts sous le nom d&apos;affichage %1</translation>
    </message>
    <message>
        <source>You are offline: calls can be placed again once the phone line is back.</source>
        <translation>Vous êtes hors ligne&#xa0;: les appels seront de nouveau possibles dès le retour de la ligne téléphonique.</translation>
    </message>
    <message>
        <source>The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.</source>
        <translation>L&apos;appel est parqué sur votre poste&#xa0;: Appels › Récupérer l&apos;appel parqué le reprend.</translation>
    </message>
    <message>
        <source>The call waits in park at %1: dial %2 to take it back.</source>
        <translation>L&apos;appel est parqué sur %1&#xa0;: composez le %2 pour le reprendre.</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>Demande de disponibilité</translation>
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
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>Travail&#xa0;:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Cellulaire&#xa0;:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Domicile&#xa0;:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Poste&#xa0;:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Conférence&#xa0;:</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>Mes contacts</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Télécopieur</translation>
    </message>
</context>
<context>
    <name>QML::SessionDebugWindow</name>
    <message>
        <source>Session Debug</source>
        <translation>Débogage de session</translation>
    </message>
</context>
<context>
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>Contrôles du partage</translation>
    </message>
</context>
<context>
    <name>QML::StyleView</name>
    <message>
        <source>Style view</source>
        <translation>Vue des styles</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>Ne pas afficher les stanzas de stockage privé</translation>
    </message>
    <message>
        <source>Dropped private-storage stanza.</source>
        <translation>Stanza de stockage privé ignorée.</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>Ne pas afficher les stanzas vCard</translation>
    </message>
    <message>
        <source>Dropped vcard stanza.</source>
        <translation>Stanza vCard ignorée.</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>Ne pas afficher les stanzas disco-info</translation>
    </message>
    <message>
        <source>Dropped disco#info &amp; disco#items stanzas.</source>
        <translation>Stanzas disco#info &amp; disco#items ignorées.</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>Ne pas afficher les stanzas pubsub</translation>
    </message>
    <message>
        <source>Dropped pubsub stanza.</source>
        <translation>Stanza pubsub ignorée.</translation>
    </message>
    <message>
        <source>No XMPP debug stream: traffic cannot be shown or injected.</source>
        <translation>Aucun flux de débogage XMPP&#xa0;: le trafic ne peut être ni affiché ni injecté.</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Exécuter le script</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>Console de débogage</translation>
    </message>
</context>
<context>
    <name>QML::YrmShareSelector</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corporate Directory</source>
        <translation>Annuaire d&apos;entreprise</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Téléphone professionnel</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Poste professionnel</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Téléphone cellulaire</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>Téléphone personnel</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse courriel</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>Adresse MI</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>ID de conférence</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>PIN de sécurité</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Adresse Web</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>Prénom (furigana)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>Nom (furigana)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>ID Yahoo</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Téléavertisseur</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>ID Morvessant</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>Private Room</source>
        <translation>Salle privée</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Salle publique</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Ma salle</translation>
    </message>
    <message>
        <source>Your own meeting room</source>
        <translation>Votre propre salle de réunion</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>Sessions: </source>
        <translation>Sessions&#xa0;: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type&#xa0;: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>État&#xa0;: </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>Hôte actuel&#xa0;: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>SettingsAnywhereLocation</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Ajouter un numéro</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>Définir la description</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>Ne pas dévier les appels (p. ex. ne pas renvoyer)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>Confirmation de réponse</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>Contrôle d&apos;appel</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>Définir le numéro</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>Nombre de sonneries avant le renvoi</translation>
    </message>
</context>
<context>
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SettingsNumberField</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Utiliser le proxy système</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>Utiliser le proxy du client</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>Serveur proxy Web</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>Serveur proxy Web sécurisé</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>SettingsRingNumber</name>
    <message>
        <source>Set number</source>
        <translation>Définir le numéro</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>Confirmation de réponse requise</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>Partage suspendu</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>Partage en cours</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>avec %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Suspendre le partage</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Reprendre le partage</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>Changer l&apos;application partagée</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>Masquer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Activer le microphone</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Couper le microphone</translation>
    </message>
</context>
<context>
    <name>ShareSelectorTooltip</name>
    <message>
        <source>%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.</source>
        <translation>Impossible de partager %1, car la fenêtre de l&apos;application est réduite, n&apos;est pas compatible avec le partage d&apos;application ou Aero est désactivé sur votre Windows 7. Agrandissez la fenêtre de l&apos;application, sélectionnez un écran à partager ou activez Aero.</translation>
    </message>
    <message>
        <source>%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.</source>
        <translation>Impossible de partager %1, car la fenêtre de l&apos;application est réduite ou n&apos;est pas compatible avec le partage d&apos;application. Agrandissez la fenêtre de l&apos;application ou sélectionnez un écran à partager.</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Chargement de l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation>%1 n&apos;a pas pu ouvrir son canal privé pour les démarrages suivants. Les liens et un second démarrage du programme n&apos;atteindront pas cette fenêtre tant qu&apos;elle est ouverte. Redémarrez %1 pour réessayer.</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Basic</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Randomize all</source>
        <translation>Tout aléatoire</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Tout inverser</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation>Terminer les communications</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Terminer l&apos;appel</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Inviter dans Ma salle</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Activer le microphone</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Couper le microphone</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>&amp;Reprendre l&apos;appel</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>&amp;Mettre l&apos;appel en garde</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transférer à</translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>Conférence avec</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>Enregistrer l&apos;appel</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Suspendre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Reprendre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>&amp;Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Masquer ma vidéo</translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Afficher ma vidéo</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>Supprimer l&apos;historique du clavardage</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Modifier la salle</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>Afficher l&apos;onglet</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>Terminer le clavardage</translation>
    </message>
    <message>
        <source>Group Communications</source>
        <translation>Grouper les communications</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>&amp;Parquer l&apos;appel</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Dismiss All</source>
        <translation>Tout exclure</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>Exclure tout le monde du clavardage et du partage</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>Exclure du clavardage et du partage</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>Exclure tout le monde du clavardage</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>Exclure du clavardage</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activer le micro</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>Couper le micro de tous</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>Activer le micro de tous</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Clavardage privé</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Afficher le profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Copier l&apos;invitation à Ma salle</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Envoyer l&apos;invitation à Ma salle par courriel</translation>
    </message>
    <message>
        <source>Allow Participant Share</source>
        <translation>Autoriser le partage des participants</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Déverrouiller la conférence audio</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Verrouiller la conférence audio</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Nommer modérateur</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Retirer le rôle de modérateur</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>Clavardage de groupe privé</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Configurer Ma salle</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>Answer Call</source>
        <translation>Répondre à l&apos;appel</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Répondre depuis le téléphone</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>Ajouter un clavardage</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Clavardage</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>Ajouter un appel</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Retirer la vidéo</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Ajouter la vidéo</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>Ajouter un appel depuis le téléphone</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Appeler depuis le téléphone</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Démarrer le partage</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Rejoindre la salle</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>Inviter dans Ma salle</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Rejoindre le Hangout</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>Afficher le %1</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Copier le numéro de téléphone</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Afficher le profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Se désabonner</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Terminer tous les appels</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Terminer tous les clavardages</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Travail</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Cellulaire</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Personnel</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Poste</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Conférence</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Placer en premier</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Placer en dernier</translation>
    </message>
</context>
<context>
    <name>Utils::ActiveCommsDragDropHandler</name>
    <message>
        <source>Transfer or Conference</source>
        <translation>Transfert ou conférence</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>Voulez-vous transférer %1 à %2 ou démarrer une conférence?</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>Salle de clavardage</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>Ajouter %1 à %2?</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>la salle de clavardage</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>la conférence téléphonique</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>Voulez-vous %1?</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>créer une salle de clavardage</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>démarrer une conférence téléphonique</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Voulez-vous transférer %1 à %2?</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Clavardage</translation>
    </message>
</context>
<context>
    <name>Utils::AvatarChooser</name>
    <message>
        <source>Choose Profile Photo</source>
        <translation>Choisir une photo de profil</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>Photo de profil</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be used.</source>
        <translation>Le fichier %1 n&apos;est pas une image utilisable.</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Voulez-vous transférer %1 à %2?</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Bloquer mon afficheur</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Appels entrants</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Appels sortants</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Sonnerie simultanée</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>Vous ne recevrez aucun appel. Vérifiez vos paramètres de renvoi d&apos;appel et de boîte vocale.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>Renvoi d&apos;appel systématique</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>Renvoi d&apos;appel sur occupation</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>Renvoi d&apos;appel si injoignable</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>Renvoi d&apos;appel sur non-réponse</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>Rejoindre la salle</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Modifier la salle</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Supprimer la salle</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation>La fermeture d&apos;une communication met fin aux appels et partages correspondants. Dans certaines configurations, elle met fin à la session pour tous les participants.</translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation>La fermeture d&apos;une communication met fin aux appels et partages correspondants.</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>Fin de la communication</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>Transférer l&apos;appel</translation>
    </message>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>Exclu du clavardage et du partage</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>Exclu du clavardage</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>Vous avez été exclu du clavardage et du partage par %1.</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>Vous avez été exclu du clavardage par %1.</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>Exclu du partage</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>Vous avez été exclu du partage.</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Confirm Removal</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;historique du clavardage?</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>Type de fichier non autorisé</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>Les types de fichiers suivants ne sont pas autorisés

%1</translation>
    </message>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>Impossible d&apos;exclure le participant</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>Impossible de verrouiller la conférence</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>Impossible de déverrouiller la conférence</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>Impossible de couper le micro du participant</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>Impossible d&apos;activer le micro du participant</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <comment>ERROR</comment>
        <translation>Votre partage sera fermé dans %1 minute(s) pour cause d&apos;inactivité, à moins que vous ne l&apos;utilisiez d&apos;ici là.</translation>
    </message>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <comment>ERROR</comment>
        <translation>Impossible de poursuivre le partage&#xa0;: l&apos;application ou l&apos;écran sélectionné n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Starting your share...</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Démarrage de votre partage...</translation>
    </message>
    <message>
        <source>You are sharing your screen</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Vous partagez votre écran</translation>
    </message>
    <message>
        <source>Your share is paused</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>Votre partage est suspendu</translation>
    </message>
    <message>
        <source>Hide Keypad</source>
        <translation>Masquer le clavier</translation>
    </message>
    <message>
        <source>Show Keypad</source>
        <translation>Afficher le clavier</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation>Appel en cours</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>Appel actif</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En garde</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Ma salle</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(Propriétaire)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>Salle - %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Clavardage</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Clavardage (%1)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>Transférer l&apos;appel&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>Diffusion (%1)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Récupérer l&apos;appel parqué</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Basculer l&apos;appel</translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1 de la part de %2</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2 appelle pour %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>Error Adding Contact</source>
        <comment> ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>Erreur lors de l&apos;ajout du contact</translation>
    </message>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <comment> ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>Un contact ayant la même adresse MI a été trouvé dans votre liste de contacts (%1). Saisissez une autre adresse MI pour ajouter un nouveau contact.</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>Plusieurs correspondances trouvées</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>Plusieurs contacts correspondants ont été trouvés dans l&apos;annuaire. Pour être sûr d&apos;importer les bonnes informations, recherchez dans l&apos;annuaire par nom et ajoutez un contact à partir des résultats de la recherche.</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>Importer les informations</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>Voulez-vous remplacer les informations de ce contact par celles de l&apos;annuaire?</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>Correspondance trouvée</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Un contact correspondant ayant la même adresse MI a été trouvé dans l&apos;annuaire. Voulez-vous remplacer les informations de ce contact par celles de %1 %2 provenant de l&apos;annuaire?</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Un contact correspondant ayant les mêmes coordonnées a été trouvé dans l&apos;annuaire. Voulez-vous remplacer les informations de ce contact par celles de %1 %2 provenant de l&apos;annuaire?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Voulez-vous vraiment retirer %1 de votre liste de contacts?</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>No active communications</source>
        <translation>Aucune communication active</translation>
    </message>
    <message>
        <source>Active communications</source>
        <translation>Communications actives</translation>
    </message>
</context>
<context>
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>Appeler en tant que&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>Vérification de l&apos;adresse</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>Devez-vous mettre à jour votre adresse?</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>Vous pourrez continuer une fois votre adresse mise à jour.</translation>
    </message>
    <message>
        <source>No browser opened the page where your address is updated. Open this address in a browser:</source>
        <translation>Aucun navigateur n&apos;a ouvert la page de mise à jour de votre adresse. Ouvrez cette adresse dans un navigateur&#xa0;:</translation>
    </message>
    <message>
        <source>Your address could not be verified: the verification service gave no result. Please try again later.</source>
        <translation>Votre adresse n&apos;a pas pu être vérifiée&#xa0;: le service de vérification n&apos;a renvoyé aucun résultat. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The verification service could not be reached. Check your network connection and try again.</source>
        <translation>Le service de vérification est inaccessible. Vérifiez votre connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>Utils::LinkOpener</name>
    <message>
        <source>Unable to Open Link</source>
        <translation>Impossible d&apos;ouvrir le lien</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder. Open it yourself:</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir le dossier. Ouvrez-le vous-même&#xa0;:</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Open this address in a browser:</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir le lien. Ouvrez cette adresse dans un navigateur&#xa0;:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>No program on this computer could open the file. Open it yourself:</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir le fichier. Ouvrez-le vous-même&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Ajouter un &amp;clavardage</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Clavarder</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Terminer l&apos;&amp;appel</translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Ajouter un appel</translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>&amp;Appeler</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Retirer la &amp;vidéo</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Ajouter la &amp;vidéo</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Appel &amp;vidéo</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Terminer l&apos;appel &amp;depuis le téléphone</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Ajouter un appel &amp;depuis le téléphone</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Appeler &amp;depuis le téléphone</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>Re&amp;joindre la salle</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Inviter dans Ma salle</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>Courri&amp;el</translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>Afficher le %1</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>Masquer le %1</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>&amp;Copier le numéro de téléphone</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Ajouter aux &amp;favoris</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>&amp;Retirer des favoris</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>&amp;Afficher le profil</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>&amp;Modifier le profil</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Se désabonner</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>&amp;Supprimer le contact</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>&amp;Quitter %1</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Annuler la connexion</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>&amp;Supprimer les contacts</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Couper le son</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>&amp;Augmenter le volume</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>&amp;Baisser le volume</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Répondre avec vidéo</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation>Onglet &amp;précédent</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation>T&amp;oujours au premier plan</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation>Fenêtre &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Changer la photo de profil</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Effacer la photo de profil</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>Ma &amp;salle</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation>Annuaire d&apos;&amp;entreprise</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation>Clavier &amp;numérique</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>&amp;Liens Web</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation>&amp;Téléphonie d&apos;équipe</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>&amp;Afficher les appels</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>&amp;Marquer comme vu</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>&amp;Afficher les clavardages</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>&amp;Marquer comme lu</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>Affic&amp;her la boîte vocale</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Nouveau contact</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>Nouveau gro&amp;upe</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Rechercher des contacts</translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Copier l&apos;invitation à Ma salle</translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>&amp;Envoyer l&apos;invitation à Ma salle par courriel</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation>Afficher le c&amp;lavier pendant l&apos;appel</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>Afficher la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation>Afficher tout l&apos;historique du clavardage</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Verrouiller la conférence audio</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Déverrouiller la conférence audio</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation>Affic&amp;her les participants</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation>Mas&amp;quer les participants</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>Exclure tous les participants</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Couper le micro de tous les participants</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Activer le micro de tous les participants</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation>Importer les informations de l&apos;annuaire dans le profil</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation>Envo&amp;yer un fichier</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation>&amp;Démarrer le partage</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Suspendre le partage</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Reprendre le partage</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation>&amp;Arrêter le partage</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>Afficher %1 pendant le &amp;partage</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation>A&amp;utoriser le partage des participants</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation>Couper le micro du participant</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation>Activer le micro du participant</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Clavardage privé</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation>Exclure le participant</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Nommer modérateur</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Retirer le rôle de modérateur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>&amp;Appels</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>C&amp;onversations</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>Co&amp;mmunication</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>&amp;Contact</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Groupes</translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>Assistant de &amp;direction</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation>Parta&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation>&amp;Transférer à</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation>Co&amp;nférence avec</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>A&amp;ppels</translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Historique des clavardages</translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation>Messages &amp;vocaux</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>Pr&amp;ofil</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Ajouter au groupe</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Retirer du groupe</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation>&amp;Sécurité de l&apos;appel</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation>Enregi&amp;strement de l&apos;appel</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>&amp;Invitations à Ma salle</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>Photo de p&amp;rofil</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>&amp;Récupérer l&apos;appel parqué</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation>Onglet &amp;suivant</translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation>Tout &amp;marquer comme vu &amp;&amp; lu</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>O&amp;uvrir l&apos;onglet</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>&amp;Nouveau contact</translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation>Boîte &amp;vocale</translation>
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
        <translation>Ajouter au groupe</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Retirer du groupe</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>Supprimer les contacts</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>Marquer comme nouveau</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>Marquer la sélection comme vue</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>Marquer la sélection comme nouvelle</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>Marquer comme vu</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Ajouter une salle</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>Rejoindre Ma salle</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>Copier l&apos;invitation à Ma salle</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>Envoyer l&apos;invitation à Ma salle par courriel</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Configurer Ma salle</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>Changer la photo de profil</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>Effacer la photo de profil</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>Marquer les appels comme vus</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>Marquer les messages vocaux comme vus</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>Tout marquer comme vu</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>You have been invited to join %1&apos;s Session.</source>
        <translation>Vous avez été invité à rejoindre la session de %1.</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Utilisateurs&#xa0;:</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>Rejoignez la salle de %1 dans %2.</translation>
    </message>
    <message>
        <source>Guest Participants: </source>
        <translation>Participants invités&#xa0;: </translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>Audio seulement&#xa0;: </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>Ma salle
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
        <translation>ID de conférence&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>PIN de sécurité&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>PIN de modérateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1&#xa0;: Rejoindre Ma salle</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>hors ligne (manuel)</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>absent (manuel)</translation>
    </message>
    <message>
        <source>away</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>cellulaire</translation>
    </message>
    <message>
        <source>call</source>
        <translation>en communication</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>disponible (manuel)</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>téléphone de bureau</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>occupé (manuel)</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>en réunion</translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation>&amp;Disponibilité</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Règles de disponibilité</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>Initialisation de la recherche Outlook</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>Délai d&apos;attente de l&apos;opération dépassé</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>Erreur inconnue lors de la récupération des contacts depuis Outlook</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>No contact(s) selected</source>
        <translation>Aucun contact sélectionné</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Ma salle</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>Salle de %1</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>Clavardage de groupe</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 et %2 autres</translation>
    </message>
</context>
<context>
    <name>Utils::SendFileChooser</name>
    <message>
        <source>Send File</source>
        <translation>Envoyer un fichier</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>Supprimer tous les fichiers journaux de cette application?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>Supprimer les journaux</translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation>Journalisation de base</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>Journalisation détaillée</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>Envoyer des données d&apos;analyse</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>Effacer les journaux</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Redémarrez l&apos;application pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>URL de configuration</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>Pont de conférence</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN de modérateur</translation>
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
        <translation>Effacer tous les témoins</translation>
    </message>
    <message numerus="yes">
        <source>A PIN has at least %n digits.</source>
        <translation>
            <numerusform>Un PIN comporte au moins %n chiffre.</numerusform>
            <numerusform>Un PIN comporte au moins %n chiffres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>Activer la recherche de contacts Outlook</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>Activer le calendrier Outlook</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Redémarrez l&apos;application pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>Aucune extension n&apos;est installée.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connecté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Nom du fournisseur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Se connecter automatiquement</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>Lancer ce programme au démarrage du système</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié?</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>Demander avant de supprimer un contact</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>Demander avant de supprimer des informations d&apos;historique</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>Demander avant de publier des informations d&apos;emplacement</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>Demander avant de terminer une communication</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>Proposer de mettre l&apos;appel en garde lors d&apos;un nouvel appel</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>Activer les erreurs contextuelles</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>Activer les info-bulles</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation>Le mot de passe actuel est incorrect</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation>Le nouveau mot de passe ne peut pas être vide</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation>Les nouveaux mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Select other...</source>
        <translation>Choisir un autre...</translation>
    </message>
    <message>
        <source>Standard ring signal</source>
        <translation>Sonnerie standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>Rejet des appels anonymes</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>Si occupé</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>Si pas de réponse</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>Si injoignable</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Sonnerie simultanée</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>Faire sonner plusieurs appareils en même temps pour les appels entrants.</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>Ne pas sonner pendant un appel</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>Passez des appels depuis un téléphone distant comme s&apos;ils provenaient de votre ligne professionnelle. En outre, les appels entrants sur votre ligne professionnelle sonneront sur ce téléphone distant.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Définir le numéro</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>Appel en attente</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>Utilisez les téléphones sélectionnés («&#xa0;Emplacements&#xa0;») comme extension de votre numéro professionnel et de votre plan de numérotation.</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>Alerter tous les emplacements activés pour Click-to-Dial</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Saisir l&apos;URL</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>L&apos;URL saisie n&apos;est pas valide.
Veuillez vérifier l&apos;URL auprès de votre fournisseur de services</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Speakers (voice output)</source>
        <translation>Haut-parleurs (sortie voix)</translation>
    </message>
    <message>
        <source>Microphone (voice input)</source>
        <translation>Microphone (entrée voix)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>Appareil de sonnerie (signal d&apos;alerte)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>Émettre un son à l&apos;arrivée d&apos;un message</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>Périphérique de capture (vidéo)</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Taille de la vidéo</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Appel de test</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Ouvrir un fichier son</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fichiers son (*.wav)</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Utiliser la valeur par défaut</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>Utiliser le périphérique de sortie</translation>
    </message>
    <message>
        <source>No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.</source>
        <translation>Aucun serveur audio n&apos;est en cours d&apos;exécution&#xa0;: les appels et les sons restent muets, et les périphériques pourront être choisis dès qu&apos;un serveur fonctionnera.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Automatic Callback</source>
        <translation>Rappel automatique</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>Sélectionner pour appeler</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>Avec un raccourci clavier, vous pouvez appeler automatiquement les numéros que vous avez sélectionnés dans un texte à l&apos;écran. Pour définir le raccourci, choisissez la combinaison souhaitée dans la liste sous «&#xa0;Définir le raccourci&#xa0;». Il remplace les raccourcis clavier des applications&#xa0;: choisissez une combinaison que vous n&apos;utilisez pas ailleurs.</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>Définir le raccourci</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>Ouvrir les préférences système</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Bloquer mon afficheur</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>Impossible de définir le raccourci. Essayez une autre combinaison de touches</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>Ouvrir quand la ligne d&apos;un membre de l&apos;équipe sonne</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>Mettre au premier plan quand une ligne sonne</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>Toujours demander avant de fermer la fenêtre</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>Sonnerie pour les lignes des membres de l&apos;équipe</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Ouvrir un fichier son</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fichiers son (*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>Vous pouvez choisir des actions à déclencher lorsque votre disponibilité change. Ces changements automatiques n&apos;ont lieu que si vous n&apos;avez pas défini ces actions manuellement ailleurs.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>Aucune règle</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Définir le numéro</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>Mode d&apos;alerte silencieux</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>Erreur&#xa0;: une erreur s&apos;est produite lors de l&apos;enregistrement de vos modifications. Réessayez plus tard ou contactez votre administrateur système</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>Vous êtes connecté, mais pas encore prêt à recevoir des appels.</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>Vous êtes prêt à recevoir des appels.</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>Vous n&apos;êtes pas disponible pour recevoir des appels.</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>Post-appel</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>Vous êtes en post-appel et n&apos;êtes pas disponible pour recevoir des appels.</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>Vous êtes déconnecté et ne recevrez pas d&apos;appels.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>Vous n&apos;êtes pas disponible pour recevoir des appels</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>Aucune file d&apos;attente attribuée</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>Accédez aux paramètres de %1 pour activer les applications</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Paramètres de %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings.</source>
        <translation>Impossible de lire vos paramètres&#xa0;: %1 utilise donc les paramètres par défaut.</translation>
    </message>
    <message>
        <source>What could not be read was kept as:
%1</source>
        <translation>Les données illisibles ont été conservées sous&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Appels entrants</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Appels sortants</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Boîte vocale</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de l&apos;appareil</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation>Téléphonie d&apos;équipe</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Règles de disponibilité</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Files d&apos;attente</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>Contacts &amp; calendriers</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>Paramètres des extensions</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Gérer les extensions</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Témoins</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::VoicemailPageHandler</name>
    <message>
        <source>Voicemail Service</source>
        <translation>Service de boîte vocale</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>Envoyer tous les appels vers la boîte vocale</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>Envoyer les appels sur occupation vers la boîte vocale</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>Envoyer les appels sans réponse vers la boîte vocale</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>À l&apos;arrivée d&apos;un message&#xa0;:</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>Utiliser la messagerie unifiée</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>Utiliser le voyant de message en attente du téléphone</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>Le transférer à cette adresse courriel</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>définir l&apos;adresse courriel</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>Signaler tout nouveau message</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>Envoyer une copie du message par courriel à</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>Appuyer sur «&#xa0;0&#xa0;» pour transférer à</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Ajouter un numéro</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>Nombre de sonneries avant l&apos;annonce</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>Ne pas permettre à l&apos;appelant de laisser un message</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>Raccrocher après l&apos;annonce</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>Renvoyer l&apos;appel après l&apos;annonce vers</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>This is not a valid e-mail address.</source>
        <translation>Cette adresse courriel n&apos;est pas valide.</translation>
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
        <translation>Adresse MI (XMPP)</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>ID Morvessant</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>Annuaire d&apos;entreprise (LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>Type d&apos;identifiants inconnu</translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>Vous devez modifier votre mot de passe avant de vous connecter.</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>Votre mot de passe a expiré il y a %1 jour(s). Veuillez le modifier.</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>Votre mot de passe expire aujourd&apos;hui. Veuillez le modifier.</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>Votre mot de passe expire dans %1 jour(s). Veuillez le modifier.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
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
        <translation>Erreur lors du lancement du partage. (%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>Vous participez déjà au partage. Déconnectez-vous de vos autres clients. (%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>Impossible de se connecter à la session de partage. (%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Erreur lors du démarrage du partage. (%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Veuillez définir vos identifiants</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation>Le champ est vide. Saisissez une adresse courriel valide.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Le client a rencontré une erreur lors de l&apos;ajout du participant. Nombre maximal d&apos;appels actifs atteint.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Le client a rencontré une erreur lors de la recherche du participant. Appel/participant introuvable.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>Le client a rencontré une erreur lors de l&apos;ajout du participant. Nombre maximal de participants atteint.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Hier, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation>Hu&amp;b</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Échec de l&apos;action</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>Impossible de supprimer le ou les messages sélectionnés. Réessayez plus tard ou contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>Échec de l&apos;action</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>Impossible de modifier l&apos;état du ou des messages sélectionnés. Réessayez plus tard ou contactez votre administrateur.</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>Erreur de configuration</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>Impossible de charger le contenu</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Lien Web</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation>Confirmer l&apos;appel</translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation>Répondre à l&apos;appel mettra l&apos;appel en cours en garde. Continuer?</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Échec de l&apos;appel</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>Les appels d&apos;urgence ne sont pas pris en charge. Veuillez utiliser un autre téléphone.</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation>Erreur d&apos;accès à la salle</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation>La salle de %1 n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>Échec de l&apos;appel vidéo</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>Impossible de démarrer la vidéo. Vérifiez qu&apos;aucune autre application n&apos;utilise la caméra et que les pilotes de votre webcam sont à jour.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation>Échec de l&apos;action</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation>Impossible d&apos;ajouter %1 à la conférence. Réessayez plus tard ou contactez votre fournisseur de services pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation>Échec de l&apos;appel depuis le téléphone!</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>Erreur du périphérique audio</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>Aucun périphérique audio opérationnel n&apos;a été détecté. Vérifiez que votre périphérique audio est branché et fonctionne.</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>Erreur du périphérique de sortie</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>Aucun périphérique de sortie opérationnel n&apos;a été détecté. Vérifiez que votre périphérique audio est branché et fonctionne.</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>Erreur du périphérique d&apos;entrée</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>Aucun périphérique d&apos;entrée opérationnel n&apos;a été détecté. Vérifiez que votre périphérique audio est branché et fonctionne.</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>Erreur du périphérique audio</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>Le périphérique de sortie actuel n&apos;est pas pris en charge. Vérifiez dans les paramètres du périphérique que la fréquence d&apos;échantillonnage ne dépasse pas 96 kHz, ou changez de périphérique de sortie.</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Erreur lors du transfert de l&apos;appel</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>Une erreur s&apos;est produite lors du transfert de votre appel. Vérifiez le numéro et réessayez.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Salle privée</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Cette salle privée est réservée à ses membres. Comme vous n&apos;en êtes pas membre, vous ne pouvez pas la rejoindre.</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>Erreur d&apos;accès à la salle</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>Vous êtes banni de cette salle et ne pouvez pas la rejoindre</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Erreur lors de la modification de la salle</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Vous n&apos;êtes pas le propriétaire de cette salle. Seul le propriétaire peut la modifier.</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Erreur lors de la suppression de la salle</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Vous n&apos;êtes pas le propriétaire de cette salle. Seul le propriétaire peut la supprimer.</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation>Impossible d&apos;ajouter les personnes suivantes à la session, car elles n&apos;ont pas d&apos;adresse MI&#xa0;:</translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation>Erreur lors de l&apos;ajout de personnes</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Erreur d&apos;envoi du message</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Votre message n&apos;a pas pu être envoyé en raison d&apos;un problème réseau. Certains messages de clavardage risquent donc de ne pas apparaître dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>Impossible de rejoindre</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>La salle sélectionnée ne semble pas configurée. Veuillez nous excuser pour la gêne occasionnée.</translation>
    </message>
</context>
<context>
    <name>Utils::ZorvUrlHandler</name>
    <message>
        <source>Join Room</source>
        <translation>Rejoindre la salle</translation>
    </message>
    <message>
        <source>Do you want to join %1&apos;s room?</source>
        <translation>Voulez-vous rejoindre la salle de %1?</translation>
    </message>
    <message>
        <source>Failed to Join Room</source>
        <comment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>Impossible de rejoindre la salle</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <comment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>Impossible de rejoindre la salle de %1 en raison de problèmes de connexion réseau. Réessayez une fois la connexion rétablie</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No web links are set up.</source>
        <translation>Aucun lien Web n&apos;est configuré.</translation>
    </message>
    <message>
        <source>Loading web links…</source>
        <translation>Chargement des liens Web…</translation>
    </message>
    <message>
        <source>The web link opens outside this window.</source>
        <translation>Le lien Web s&apos;ouvre en dehors de cette fenêtre.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>Clavardage de groupe</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>Un mot de passe est requis pour entrer dans cette salle</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>Mot de passe incorrect</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Saisissez un nom de groupe</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>Modifier le nom du groupe</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>Console de débogage</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>Garder la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Stanza</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Exécuter le script</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>YrmShareSelector</name>
    <message>
        <source>Display %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Chargement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>Sélectionner un écran ou une application</translation>
    </message>
    <message>
        <source>Share display: %1 %2</source>
        <translation>Partager l&apos;écran&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Share application: %1 %2</source>
        <translation>Partager l&apos;application&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>Vous pouvez aussi partager une seule application. Lancez-en une maintenant pour voir cette option ici.</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>Remarque&#xa0;: les fenêtres réduites ne peuvent pas être partagées. Rouvrez la fenêtre pour la sélectionner.</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>Le propriétaire a désactivé le partage pour les participants. Le partage est en lecture seule.</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Démarrer le partage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Or a Single Window</source>
        <translation>Ou une seule fenêtre</translation>
    </message>
    <message>
        <source>Share window: %1 %2</source>
        <translation>Partager la fenêtre&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>No window can be shared on its own now.</source>
        <translation>Aucune fenêtre ne peut être partagée seule pour le moment.</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>Case à cocher</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié?</translation>
    </message>
</context>
</TS>
