<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation>显示会话调试</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>显示样式视图</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>显示 XMPP 调试控制台</translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation>使客户端崩溃</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. All rights reserved.</translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation>本程序根据 GNU 宽通用公共许可证第 3 版使用 Qt 工具包 %1。</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License</source>
        <translation>GNU 宽通用公共许可证</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ActiveCommsList</name>
    <message>
        <source>Calling…</source>
        <translation>正在呼叫…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>正在振铃</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>保持中</translation>
    </message>
    <message>
        <source>Active · %1</source>
        <translation>通话中 · %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>驻留</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation>初始化错误</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation>应用程序初始化失败！</translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>有新的必需版本</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>有新的必需版本。您必须更新才能继续使用本应用程序。</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>有新版本</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>有新版本，是否立即升级？</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>必须安装新版本才能继续。选择“确定”将关闭 %1 并下载新版本。下载完成后，请安装新版本。</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation>下载新版本时出错</translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation>E911 告知</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>警告：除非在您登记的实际位置，否则请勿使用软电话拨打 911。在登记的实际位置以外的地点使用，可能会将 911 呼叫转到错误的 911 调度中心，从而可能延误或妨碍紧急服务。建议您另外保留可拨打 911 的方式。</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation>分机配置数据丢失，请转到“选项”重新配置。</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation>由于“密钥存储”损坏，聊天记录已丢失。</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation>保存的选项已丢失，请重新配置。</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>客户端无法显示任何内容。客户端将注销。请重新登录，如果问题仍然存在，请与系统管理员联系。</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>客户端无法显示任何内容。客户端将退出。请重新启动客户端，如果问题仍然存在，请与系统管理员联系。</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>无法显示内容</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>客户端无法连接到服务器。请检查您的互联网连接。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation>无效用户</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation>身份验证失败</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>连接到服务器失败。请稍后重试。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation>无法获取配置</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation>此设备未正确注册。请与系统管理员联系。</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation>配置错误，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>强制注销</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>由于您在另一个 %1 客户端上登录，您已被注销。</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>已注销</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>您已被注销。可能是您的登录信息已更改，或者发生了服务器错误。请重新登录；如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>%1 Connectivity</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>%1 连接</translation>
    </message>
    <message>
        <source>Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid credentials in order to access the network. If credentials are not provided, some of the application&apos;s features may be unavailable.</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>在 %1 连接测试期间检测到安全 %1 代理。请向系统管理员索取有效凭据以访问网络。如果未提供凭据，应用程序的部分功能可能不可用。</translation>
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
        <translation>用法：%1 [选项]

选项：
  %2  作为会议室设备运行：以会议室帐户登录的一个全屏窗口
                     (在会议室设置完成之前，首先显示设置向导)。
  %3 启动时不启用崩溃报告。
  %4&lt;link&gt;      打开本程序 URL 方案的链接(Base64 负载)。
  %5             显示此帮助并退出。
</translation>
    </message>
    <message>
        <source>Invalid Server Address</source>
        <comment>ERROR TITLE for The server address is not valid.</comment>
        <translation>服务器地址无效</translation>
    </message>
    <message>
        <source>The server address is not valid. Enter a host name or an http(s) address of the server, or leave the field empty for the default server.</source>
        <comment>ERROR DESCRIPTION The server address is not valid.</comment>
        <translation>服务器地址无效。请输入服务器的主机名或 http(s) 地址，或留空以使用默认服务器。</translation>
    </message>
    <message>
        <source>%1 cannot write its log files to %2, so it runs without a log.</source>
        <translation>%1 无法将日志文件写入 %2，因此将在不记录日志的情况下运行。</translation>
    </message>
    <message>
        <source>No Notification Area</source>
        <translation>无通知区域</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: start %1 again to bring its window back.</source>
        <translation>此桌面没有通知区域，因此 %1 不会在那里显示图标。它会在没有窗口的情况下继续运行：再次启动 %1 即可重新显示其窗口。</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony</source>
        <translation>团队电话</translation>
    </message>
</context>
<context>
    <name>BlfRow</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1 正在呼叫</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>正在振铃</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>代答</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>挂断</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>保持中：%1</translation>
    </message>
    <message>
        <source>Incoming call: %1</source>
        <translation>来电：%1</translation>
    </message>
    <message>
        <source>Answering puts the current call on hold.</source>
        <translation>接听会将当前通话置于保持状态。</translation>
    </message>
</context>
<context>
    <name>CRDialpad</name>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Enter a number or a name</source>
        <translation>输入号码或姓名</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>No one found</source>
        <translation>未找到任何人</translation>
    </message>
</context>
<context>
    <name>CRMainView</name>
    <message>
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.</source>
        <translation>会议室无法登录其日历，因此不显示其会议。请与管理员联系。</translation>
    </message>
</context>
<context>
    <name>CRMeetingList</name>
    <message>
        <source>Today&apos;s meetings</source>
        <translation>今天的会议</translation>
    </message>
    <message>
        <source>Nothing is booked in this room today.</source>
        <translation>今天此会议室没有预订。</translation>
    </message>
    <message>
        <source>%1, access code %2</source>
        <translation>%1，访问码 %2</translation>
    </message>
    <message>
        <source>Touch to join</source>
        <translation>触摸以加入</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>现在：%1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Room calendar</source>
        <translation>会议室日历</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Session behavior</source>
        <translation>会话行为</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Finishing the calendar connection...</source>
        <translation>正在完成日历连接...</translation>
    </message>
    <message>
        <source>The room&apos;s calendars could not be loaded.</source>
        <translation>无法加载会议室的日历。</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>重新连接</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarAuthView</name>
    <message>
        <source>Sign in to the calendar</source>
        <translation>登录到日历</translation>
    </message>
    <message>
        <source>The Microsoft Exchange account whose calendars hold the room&apos;s meetings.</source>
        <translation>其日历中保存会议室会议的 Microsoft Exchange 帐户。</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Looking for the server...</source>
        <translation>正在查找服务器...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>已连接。</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Choose the room&apos;s calendar</source>
        <translation>选择会议室的日历</translation>
    </message>
    <message>
        <source>Connect with a calendar first.</source>
        <translation>请先连接日历。</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Connect with a calendar</source>
        <translation>连接日历</translation>
    </message>
    <message>
        <source>With a calendar the room shows its meetings and joins them with one touch.</source>
        <translation>连接日历后，会议室将显示其会议，并可一键加入。</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>不使用日历</translation>
    </message>
    <message>
        <source>Microsoft Exchange</source>
        <translation>Microsoft Exchange</translation>
    </message>
    <message>
        <source>Connected. Next chooses the room&apos;s calendar.</source>
        <translation>已连接。单击“下一步”选择会议室的日历。</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>License agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>The license agreement could not be loaded. It is available from your administrator.</source>
        <translation>无法加载许可协议。可以向管理员索取。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>The room is ready</source>
        <translation>会议室已就绪</translation>
    </message>
    <message>
        <source>Press Finish to start the room.</source>
        <translation>按“完成”启动会议室。</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Choose the language</source>
        <translation>选择语言</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Session behavior</source>
        <translation>会话行为</translation>
    </message>
    <message>
        <source>Answer incoming calls automatically</source>
        <translation>自动接听来电</translation>
    </message>
    <message>
        <source>End the meeting when the last participant leaves</source>
        <translation>最后一位参与者离开时结束会议</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>Sign in with the room&apos;s account</source>
        <translation>使用会议室帐户登录</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Server (leave empty for the default)</source>
        <translation>服务器(留空则使用默认值)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation>群组通话(%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>群组通话</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>主管通话(%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>%1 后自动接受</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>视频来电，%1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>来电，%1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>视频接听</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>仅音频接听</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <source>Video (Sent) statistics</source>
        <translation>视频(发送)统计信息</translation>
    </message>
    <message>
        <source>Video (Recv) statistics</source>
        <translation>视频(接收)统计信息</translation>
    </message>
    <message>
        <source>Audio statistics</source>
        <translation>音频统计信息</translation>
    </message>
    <message>
        <source>Audio modes</source>
        <translation>音频模式</translation>
    </message>
    <message>
        <source>Mouse-over modes in Audio statistics to see descriptions</source>
        <translation>将鼠标悬停在音频统计信息中的模式上可查看说明</translation>
    </message>
    <message>
        <source>0 to disable.</source>
        <translation>0 表示禁用。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Decode Timing</source>
        <translation>解码时间</translation>
    </message>
    <message>
        <source>Audio Codecs</source>
        <translation>音频编解码器</translation>
    </message>
    <message>
        <source>Received video stream statistics</source>
        <translation>接收的视频流统计信息</translation>
    </message>
    <message>
        <source>Sent video stream statistics</source>
        <translation>发送的视频流统计信息</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Add to Call</source>
        <translation>添加到通话</translation>
    </message>
    <message>
        <source>Transfer Call To</source>
        <translation>将通话转接到</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>录制已暂停</translation>
    </message>
    <message>
        <source>Park Call At</source>
        <translation>将通话驻留到</translation>
    </message>
    <message>
        <source>Extension or name; Enter parks the call at your own extension</source>
        <translation>分机或姓名；按 Enter 可将通话驻留到您自己的分机</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>姓名或号码</translation>
    </message>
    <message>
        <source>Complete Transfer</source>
        <translation>完成转接</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>驻留</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Unmute Speaker</source>
        <translation>取消扬声器静音</translation>
    </message>
    <message>
        <source>Mute Speaker</source>
        <translation>扬声器静音</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>传入的文件传输</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>群聊(%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>来自 %1 的新消息，%2</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>打开聊天</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>单击可查看共享内容。</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>我的会议室(%1)</translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Scroll down to see new messages</source>
        <translation>向下滚动可查看新消息</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Invite to Room</source>
        <translation>邀请加入聊天室</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>隐藏中心</translation>
    </message>
    <message>
        <source>End Participant&apos;s Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>结束参与者的共享</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>编辑聊天室</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>私人聊天室</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>公共聊天室</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>启用历史记录</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>从聊天室中移除参与者：</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>密码(可选)</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>无密码</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>是否删除聊天室？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>是否确实要删除？</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>删除聊天室前始终询问</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation>关闭团队电话窗口前始终询问</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>已连接：%1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>供应商名称：%1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>描述：%1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>您的个人资料</translation>
    </message>
    <message>
        <source>Your contact list cannot be changed</source>
        <translation>无法更改您的联系人列表</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ContactCardFooter</name>
    <message>
        <source>Import from Directory</source>
        <translation>从目录导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>添加联系人</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation>没有与搜索匹配的联系人</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>还没有联系人</translation>
    </message>
    <message>
        <source>Type a name above to find people in the directory and add them.</source>
        <translation>在上方输入姓名，即可在目录中查找并添加联系人。</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>电话：%1</translation>
    </message>
    <message>
        <source>IM: %1</source>
        <translation>即时消息：%1</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Transfer Now</source>
        <translation>立即转接</translation>
    </message>
    <message>
        <source>Talk First</source>
        <translation>先通话</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>如果启用历史记录，任何加入此聊天室的人都将看到最近发送的 %1 条消息</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>创建聊天室</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>编辑聊天室</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>聊天室已更改为私人聊天室</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>聊天室已更改为私人聊天室，请重新邀请成员加入聊天室。</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>是否确实要删除 %1？</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>要发布的位置：%1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>使用自动位置：%1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>未设置要发布的位置</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>无时间</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>建议的时间</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (计算机时间)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (自动时间)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (上次使用)</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>检查密码</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>不能为空</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>密码已成功更改。</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation>错误代码：</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation>密码更新失败</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>更新密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>正在发送请求，请稍候...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation>密码更新失败。请检查您的网络连接。</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
</context>
<context>
    <name>Dialogs::SimpleCredentialsDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>关闭此窗口后，您将无法再接收团队通话状态更新。要再次打开该窗口，请转到“%1”&gt;“团队电话”。

是否确实要关闭该窗口？</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>单击可关闭此通知</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>无法保存该文件。</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation>%1(访客)请求加入您的会议室。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>All History</source>
        <translation>所有历史记录</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>删除历史记录</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation>尚无历史记录</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观看</translation>
    </message>
</context>
<context>
    <name>HubPane</name>
    <message>
        <source>The hub is not available while the connection to the service is restored.</source>
        <translation>在恢复与服务的连接期间，中心不可用。</translation>
    </message>
    <message>
        <source>The hub could not be loaded.</source>
        <translation>无法加载中心。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation>阅读更多...</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>My Room</source>
        <translation>我的会议室</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>呼叫设置</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>聊天室</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>我的位置</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>检测到位置变化时，将自动确定您的位置。您可以选择发布自动确定的位置，也可以手动设置位置描述和时区。</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>使用自动位置</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>使用手动位置</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>设置位置</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>根据夏令时(DST)调整</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>发布新位置信息前始终询问</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>发布位置</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>无位置</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation>正在检查网络…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>正在注销…</translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation>登录到您的帐户</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>注销</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>正在上传日志。</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>日志上传成功。</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>日志上传失败。</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>上传日志</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Describe the problem:</source>
        <translation>描述问题：</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation>搜索或拨号</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>聊天记录</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>呼叫 %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>聊天室</translation>
    </message>
    <message>
        <source>Web Links</source>
        <translation>网页链接</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>You have no rooms.</source>
        <translation>您没有聊天室。</translation>
    </message>
    <message>
        <source>The hub is not available.</source>
        <translation>中心不可用。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>我的录音文件</translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation>输入消息</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 说：%2</translation>
    </message>
    <message>
        <source>You said: %1</source>
        <translation>您说：%1</translation>
    </message>
    <message>
        <source>%1 sends you the file %2</source>
        <translation>%1 向您发送了文件 %2</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>表情</translation>
    </message>
</context>
<context>
    <name>ModeInput</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation>聊天中：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1 加入了聊天。%2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1 请求加入您的会议室，已被拒绝。%2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1 离开了聊天室。%2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1 已被请出。%2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1 离开了聊天。%2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1 正在请求加入您的会议室。%2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1 加入了您的会议室。%2</translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation>您的共享已停止。</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1 停止了共享。%2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1 开始了共享。%2</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>将联系人从联系人列表拖放到此处，即可将其添加为此聊天的参与者。</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>收到的文件 %1 似乎已损坏。</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1 尝试发送您不允许接收的文件类型。</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>您尝试发送的文件 %1 正被他人使用。</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>不允许发送所选文件的类型。</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 正在输入...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1 正在输入...</translation>
    </message>
    <message>
        <source>Unable to Open File</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>No program on this computer opens files of this type:

%1

Show it in its folder to open it with another program.</source>
        <translation>此计算机上没有可打开此类型文件的程序：

%1

请在文件夹中显示该文件，以便用其他程序打开。</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>The file %1 is larger than the service accepts and was not sent.</source>
        <comment>ERROR</comment>
        <translation>文件 %1 超过了服务允许的大小，未发送。</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>All network-based features are unavailable. Check your network connection. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>所有基于网络的功能均不可用。请检查您的网络连接。如果问题仍然存在，请与管理员联系。</translation>
    </message>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>通话当前不可用。如果问题仍然存在，请与管理员联系。</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>聊天当前不可用。如果问题仍然存在，请与管理员联系。</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>通话和聊天当前不可用。如果问题仍然存在，请与管理员联系。</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Please contact your service provider</source>
        <comment>ERROR DESCRIPTION Please contact your service provider</comment>
        <translation>请与服务提供商联系</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <comment>ERROR DESCRIPTION You can update your credentials from the %1</comment>
        <translation>您可以在%1中更新凭据</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>ERROR DESCRIPTION Options</comment>
        <translation>选项</translation>
    </message>
    <message>
        <source>Network connection lost</source>
        <comment>ERROR TITLE for All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>网络连接已断开</translation>
    </message>
    <message>
        <source>All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>所有基于网络的功能均不可用。请检查您的网络连接。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>通话不可用</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>通话不可用。请检查您的网络连接，确保您的系统允许通话(SIP)。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>聊天不可用</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>聊天不可用。请检查您的网络连接，确保您的系统允许消息传送(XMPP)。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>部分事件不可用</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>呼叫设置和从电话呼叫不可用。请检查您的网络连接。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>从电话呼叫不可用</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>从电话呼叫不可用。请检查您的网络连接，并确保您的帐户已正确配置。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>检索历史记录时出错</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>无法检索最新的通话记录。请检查您的网络连接。如果问题仍然存在，请与服务提供商联系。</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>企业目录凭据错误</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>您的 LDAP 凭据似乎不可用或无效。%1。</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>紧急呼叫不可用</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>不支持紧急呼叫。请使用其他电话。</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>联系人列表版本不匹配</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>联系人列表版本不匹配 - 联系人列表为只读。</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>不允许新的通信</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>通信窗口数量已达上限。请关闭一些窗口后再打开新窗口。</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>密码即将过期</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>密码已过期</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>企业目录(LDAP)错误</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>企业目录(LDAP)错误</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>无法连接到 LDAP 服务器。</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>未检测到 Outlook</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>在您的系统上查找 Microsoft Outlook 时出错。如果您已安装 Outlook，请退出并重新启动客户端。如果您未安装 Outlook，可以通过%1禁用 Outlook 功能。</translation>
    </message>
    <message>
        <source>Outlook Plugin Error</source>
        <comment>ERROR TITLE for outlook plugin error</comment>
        <translation>Outlook 插件错误</translation>
    </message>
    <message>
        <source>There is a setup error in outlook plugin. Please re-install outlook plugin.</source>
        <comment>ERROR DESCRIPTION a help tip for resolving outlook plugin error</comment>
        <translation>Outlook 插件存在安装错误。请重新安装 Outlook 插件。</translation>
    </message>
    <message>
        <source>Chat from %1 closed unread: too many communications</source>
        <comment>ERROR TITLE for a chat the session limit closed</comment>
        <translation>来自 %1 的聊天未读即被关闭：通信过多</translation>
    </message>
    <message numerus="yes">
        <source>Chats from %1 and %n other(s) closed unread: too many communications</source>
        <comment>ERROR TITLE for chats the session limit closed</comment>
        <translation>
            <numerusform>来自 %1 和其他 %n 人的聊天未读即被关闭：通信过多</numerusform>
        </translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached, so these chats were closed before you read them. Their messages are kept: open the chat from Chat History once you have closed a communication window.

%1</source>
        <comment>ERROR DESCRIPTION for chats the session limit closed</comment>
        <translation>通信窗口数量已达上限，因此这些聊天在您阅读之前已被关闭。其消息已保留：关闭一个通信窗口后，请从“聊天记录”中打开该聊天。

%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 more messages from %n people were not kept.</source>
        <comment>ERROR DESCRIPTION for held messages of closed chats that were dropped</comment>
        <translation>
            <numerusform>来自 %n 人的另外 %1 条消息未被保留。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>聊天记录</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>拨号盘</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>语音邮件</translation>
    </message>
</context>
<context>
    <name>Orq::Actions::Provider</name>
    <message>
        <source>Start Communication</source>
        <translation>开始通信</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <source>Call from Desk Phone</source>
        <translation>从座机呼叫</translation>
    </message>
    <message>
        <source>Share Desktop</source>
        <translation>共享桌面</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>加入会议室</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>邀请加入我的会议室</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送电子邮件</translation>
    </message>
    <message>
        <source>View Hub</source>
        <translation>显示中心</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>隐藏中心</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>复制电话号码</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏夹中移除</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>查看个人资料</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>编辑个人资料</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>添加联系人</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>取消订阅</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>移除联系人</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>驻留</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>发送文件</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>打开 URL</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>取回驻留的通话</translation>
    </message>
    <message>
        <source>Retrieve Parked Call on Phone</source>
        <translation>在电话上取回驻留的通话</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>拉回通话</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>测试呼叫</translation>
    </message>
    <message>
        <source>Copy Guest Join Link</source>
        <translation>复制访客加入链接</translation>
    </message>
    <message>
        <source>Reset Guest Join Link</source>
        <translation>重置访客加入链接</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>呼叫中心</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>用电话接听</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>加入 Hangout</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>结束所有通话</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>结束所有聊天</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
</context>
<context>
    <name>Orq::MediaEngine::WebRTC::CallDebugInfo</name>
    <message>
        <source>No call</source>
        <translation>无通话</translation>
    </message>
    <message>
        <source>The call has ended</source>
        <translation>通话已结束</translation>
    </message>
</context>
<context>
    <name>Orq::Models::Groups</name>
    <message>
        <source>Other Contacts</source>
        <translation>其他联系人</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
</context>
<context>
    <name>Orq::Services::CalendarManager</name>
    <message>
        <source>Weekly planning</source>
        <translation>每周计划</translation>
    </message>
    <message>
        <source>Harbour room (2nd floor)</source>
        <translation>港湾会议室(2 楼)</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>设计评审</translation>
    </message>
    <message>
        <source>Customer call</source>
        <translation>客户通话</translation>
    </message>
    <message>
        <source>No Exchange server was found for %1.</source>
        <translation>找不到 %1 的 Exchange 服务器。</translation>
    </message>
    <message>
        <source>The Exchange server refused the user name or password.</source>
        <translation>Exchange 服务器拒绝了用户名或密码。</translation>
    </message>
    <message>
        <source>The calendar account %1 no longer accepts the room&apos;s sign-in.</source>
        <translation>日历帐户 %1 不再接受会议室的登录。</translation>
    </message>
    <message>
        <source>Summit room (5th floor)</source>
        <translation>峰会会议室(5 楼)</translation>
    </message>
    <message>
        <source>Board room</source>
        <translation>董事会会议室</translation>
    </message>
</context>
<context>
    <name>Orq::Simulation::AddressVerification</name>
    <message>
        <source>Enter the street and house number.</source>
        <translation>请输入街道和门牌号。</translation>
    </message>
    <message>
        <source>The street address needs a house number.</source>
        <translation>街道地址必须包含门牌号。</translation>
    </message>
    <message>
        <source>Enter the city.</source>
        <translation>请输入城市。</translation>
    </message>
    <message>
        <source>The postcode must have five digits.</source>
        <translation>邮政编码必须是 5 位数字。</translation>
    </message>
    <message>
        <source>Your emergency address has been verified. You can return to the softphone.</source>
        <translation>您的紧急地址已通过验证。您可以返回软电话。</translation>
    </message>
    <message>
        <source>The verification has ended.</source>
        <translation>验证已结束。</translation>
    </message>
    <message>
        <source>The address could not be verified: %1</source>
        <translation>无法验证该地址：%1</translation>
    </message>
    <message>
        <source>Street and house number</source>
        <translation>街道和门牌号</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Verify address</source>
        <translation>验证地址</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Emergency Address</source>
        <translation>紧急地址</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>My Location</source>
        <translation>我的位置</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>无连接</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>正在加入...</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>正在讲话</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>主持人</translation>
    </message>
</context>
<context>
    <name>PresenceChooser</name>
    <message>
        <source>Type a status message</source>
        <translation>输入状态消息</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>以下用户希望与您共享在线状态信息：</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>以下用户希望与您共享在线状态信息：</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>从电话呼叫</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>拨号服务</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation>发起群组通信失败。发起群组通信时最多只能选择 %1 个联系人。请检查您的选择，然后重试。</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation>无法将联系人添加到通信。您无法再向群组通信添加联系人。</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation>无法将联系人添加到通信。您最多只能向群组通信添加 %1 个联系人。请检查您的选择，然后重试。</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>确认共享</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>您已选择启动多个共享。选择“是”后，您的桌面将在多个通信中进行流式传输。请注意，结束一个共享会话不会结束所有共享会话。每个会话都需要单独关闭。</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>确认呼叫</translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation>开始呼叫会将当前通话置于保持状态。是否继续？</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>联系人已存在</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>此人已以显示名称 %1 存在于您的联系人列表中</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>是否确实要从联系人列表中移除 %1？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>是否确实要从列表中移除组 %1？</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>移除组</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Outlook 集成</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>如果您的计算机上安装了 Outlook，可以允许客户端搜索 Outlook 联系人并查看日历事件。为此，您需要允许 %1 访问 Outlook 中的信息。

您以后可以在 %2 的“扩展”部分更改这些设置。
是否允许？ </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation>关于 %1(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation>呼叫中心(&amp;N)</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>来电</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>去电</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>打开应用程序</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation>使用 %1</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation>取回驻留的通话(&amp;R)</translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation>使用电话</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation>拉回通话(&amp;P)</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>按名字排序</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>按姓氏排序</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>显示脱机联系人</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation>显示头像</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>注销(&amp;S)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>更新紧急地址</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>复制访客加入链接(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>重置访客加入链接(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation>测试呼叫(&amp;T)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>取回驻留的通话</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>联系人排序</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation>版本 %1 内部版本 %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>团队电话</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1 正在呼叫 %2 </translation>
    </message>
</context>
<context>
    <name>QML::CallDebugWindowBase</name>
    <message>
        <source>Call Debug Info</source>
        <translation>通话调试信息</translation>
    </message>
</context>
<context>
    <name>QML::CommunicationNotification</name>
    <message>
        <source>URL for more info is missing</source>
        <translation>缺少详细信息的 URL</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>详细信息的 URL 无效</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>QML::ConferenceRoomAppWindow</name>
    <message>
        <source>Application is unable to connect to the server. Check your internet connection. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>应用程序无法连接到服务器。请检查您的互联网连接。如果问题仍然存在，请与管理员联系。</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>由于身份验证问题，无法登录。请与管理员联系。</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>连接到服务器失败。请稍后重试。如果问题仍然存在，请与管理员联系。</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR</comment>
        <translation>此设备未正确注册。请与系统管理员联系。</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>配置错误，请与管理员联系。</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>正在呼叫...</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Ringing...</source>
        <translation>正在振铃...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已接通</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>保持中</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>通话已结束</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>会议 PIN</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>会议 ID</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>参与者 PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>访问码</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>我的会议室</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>会议室</translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>新加载项</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>上传日志</translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>我的联系人</translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation>确认呼叫</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>是否呼叫 %1</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>是否确实要从联系人列表中移除所选联系人？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>是否确实要从联系人列表中移除 %1？</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>是否确实要删除此消息？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>是否确实要删除这些消息？</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>联系人已存在</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>此人已以显示名称 %1 存在于您的联系人列表中</translation>
    </message>
    <message>
        <source>You are offline: calls can be placed again once the phone line is back.</source>
        <translation>您已离线：电话线路恢复后即可再次拨打电话。</translation>
    </message>
    <message>
        <source>The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.</source>
        <translation>通话正驻留在您的分机上：通话 › 取回驻留的通话 可将其取回。</translation>
    </message>
    <message>
        <source>The call waits in park at %1: dial %2 to take it back.</source>
        <translation>通话正驻留在 %1：拨打 %2 可将其取回。</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>在线状态请求</translation>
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
        <translation>号码不可用</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人号码</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>工作：</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>手机：</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>住宅：</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>分机：</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>会议：</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>我的联系人</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>传真</translation>
    </message>
</context>
<context>
    <name>QML::SessionDebugWindow</name>
    <message>
        <source>Session Debug</source>
        <translation>会话调试</translation>
    </message>
</context>
<context>
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>共享控件</translation>
    </message>
</context>
<context>
    <name>QML::StyleView</name>
    <message>
        <source>Style view</source>
        <translation>样式视图</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>逗号分隔值 (*.csv)</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>不显示 private storage 节</translation>
    </message>
    <message>
        <source>Dropped private-storage stanza.</source>
        <translation>已丢弃 private-storage 节。</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>不显示 vcard 节</translation>
    </message>
    <message>
        <source>Dropped vcard stanza.</source>
        <translation>已丢弃 vcard 节。</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>不显示 disco-info 节</translation>
    </message>
    <message>
        <source>Dropped disco#info &amp; disco#items stanzas.</source>
        <translation>已丢弃 disco#info &amp; disco#items 节。</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>不显示 pubsub 节</translation>
    </message>
    <message>
        <source>Dropped pubsub stanza.</source>
        <translation>已丢弃 pubsub 节。</translation>
    </message>
    <message>
        <source>No XMPP debug stream: traffic cannot be shown or injected.</source>
        <translation>无 XMPP 调试流：无法显示或注入流量。</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>调试控制台</translation>
    </message>
</context>
<context>
    <name>QML::YrmShareSelector</name>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corporate Directory</source>
        <translation>企业目录</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>工作电话</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>工作分机</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>个人电话</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>街道地址</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>即时消息地址</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>拨入号码</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>会议 ID</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>安全 PIN</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>名字(注音假名)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>姓氏(注音假名)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>省/自治区/直辖市</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>Yahoo ID</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>寻呼机</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>Private Room</source>
        <translation>私人聊天室</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>公共聊天室</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>我的会议室</translation>
    </message>
    <message>
        <source>Your own meeting room</source>
        <translation>您自己的会议室</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>Sessions: </source>
        <translation>会话： </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>类型： </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>当前主机： </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>SettingsAnywhereLocation</name>
    <message>
        <source>Active</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>添加号码</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>隐藏详细信息</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>设置描述</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>不转移呼叫(例如不转接)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>应答确认</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>呼叫控制</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>设置号码</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>转移前的振铃次数</translation>
    </message>
</context>
<context>
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SettingsNumberField</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>无代理</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>使用系统代理</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>使用客户端代理</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>Web 代理服务器</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>安全 Web 代理服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>SettingsRingNumber</name>
    <message>
        <source>Set number</source>
        <translation>设置号码</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>需要应答确认</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>共享已暂停</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>正在共享</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>共享给 %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>暂停共享</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>恢复共享</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>切换要共享的应用</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>隐藏预览</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>取消麦克风静音</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>麦克风静音</translation>
    </message>
</context>
<context>
    <name>ShareSelectorTooltip</name>
    <message>
        <source>%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.</source>
        <translation>无法共享 %1，因为应用程序窗口已最小化、与应用程序共享不兼容，或者 Windows 7 上禁用了 Aero。请尝试展开应用程序窗口、选择要共享的显示器或启用 Aero。</translation>
    </message>
    <message>
        <source>%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.</source>
        <translation>无法共享 %1，因为应用程序窗口已最小化或与应用程序共享不兼容。请尝试展开应用程序窗口或选择要共享的显示器。</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>正在加载预览</translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation>%1 无法打开用于后续启动的专用通道。在其运行期间，链接和程序的第二次启动将无法到达此窗口。请重新启动 %1 后重试。</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <source>Randomize all</source>
        <translation>全部随机</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>全部反转</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation>结束通信</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>结束通话</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>邀请加入我的会议室</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>取消麦克风静音</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>恢复通话(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>保持通话(&amp;H)</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>转接到</translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation>新建</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>发起会议</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>录制通话</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>开始录制(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>暂停录制(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>继续录制(&amp;E)</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>停止录制(&amp;R)</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>隐藏我的视频</translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>显示我的视频</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>删除聊天记录</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>编辑聊天室</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>显示标签页</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>结束聊天</translation>
    </message>
    <message>
        <source>Group Communications</source>
        <translation>群组通信</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>驻留通话(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Dismiss All</source>
        <translation>全部请出</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>请出</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>将所有人请出聊天和共享</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>请出聊天和共享</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>将所有人请出聊天</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>请出聊天</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>全部静音</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>全部取消静音</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>私聊</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>查看个人资料</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>编辑个人资料</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>复制我的会议室邀请</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>通过电子邮件发送我的会议室邀请</translation>
    </message>
    <message>
        <source>Allow Participant Share</source>
        <translation>允许参与者共享</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>解锁音频会议</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>锁定音频会议</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>升为主持人</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>取消主持人</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>私人群聊</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>配置我的会议室</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>Answer Call</source>
        <translation>接听通话</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>用电话接听</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>添加聊天</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>挂断</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>添加通话</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>移除视频</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>从电话添加通话</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>从电话呼叫</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>结束共享</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>开始共享</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>加入会议室</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>邀请加入我的会议室</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>加入 Hangout</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>查看%1</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>复制电话号码</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>设为收藏</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏夹中移除</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>查看个人资料</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>编辑个人资料</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>取消订阅</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>删除联系人</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>结束所有通话</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>结束所有聊天</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1工作</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1手机</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1个人</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1分机</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1会议</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>编辑 %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>移到最前</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>移到最后</translation>
    </message>
</context>
<context>
    <name>Utils::ActiveCommsDragDropHandler</name>
    <message>
        <source>Transfer or Conference</source>
        <translation>转接或会议</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>是将 %1 转接到 %2，还是发起会议？</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>聊天室</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>是否将 %1 添加到%2？</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>聊天室</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>电话会议</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>是否%1？</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>创建聊天室</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>发起电话会议</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>是否将 %1 转接到 %2？</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>Utils::AvatarChooser</name>
    <message>
        <source>Choose Profile Photo</source>
        <translation>选择头像</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be used.</source>
        <translation>文件 %1 不是可用的图片。</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>是否将 %1 转接到 %2？</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>请勿打扰</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>隐藏我的主叫号码</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>去电</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 已启用</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>呼叫转移</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>远程办公室</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>同时振铃</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>将无法接听来电，请检查您的呼叫转移和语音邮件设置。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>无条件呼叫转移</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>遇忙呼叫转移</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>不可及呼叫转移</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>无应答呼叫转移</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>加入聊天室</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>编辑聊天室</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>删除聊天室</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation>关闭通信将结束相应的通话和共享。在某些配置中，关闭通信会结束所有参与者的会话。</translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation>关闭通信将结束相应的通话和共享。</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>正在结束通信</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>转接通话</translation>
    </message>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>已被请出聊天和共享</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>已被请出聊天</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>%1 已将您请出聊天和共享。</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>%1 已将您请出聊天。</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>已被请出共享</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>您已被请出共享。</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>Confirm Removal</source>
        <translation>确认移除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>是否确实要删除聊天记录？</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>不允许的文件类型</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>不允许以下文件类型

%1</translation>
    </message>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>请出参与者失败</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>锁定会议失败</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>解锁会议失败</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>将参与者静音失败</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>取消参与者静音失败</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <comment>ERROR</comment>
        <translation>由于没有活动，您的共享将在 %1 分钟后关闭，除非您在此之前继续使用共享。</translation>
    </message>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <comment>ERROR</comment>
        <translation>所选应用程序或屏幕不可用，无法继续共享。</translation>
    </message>
    <message>
        <source>Starting your share...</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>正在开始共享...</translation>
    </message>
    <message>
        <source>You are sharing your screen</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>您正在共享屏幕</translation>
    </message>
    <message>
        <source>Your share is paused</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>您的共享已暂停</translation>
    </message>
    <message>
        <source>Hide Keypad</source>
        <translation>隐藏键盘</translation>
    </message>
    <message>
        <source>Show Keypad</source>
        <translation>显示键盘</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation>正在呼叫</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>通话中</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>保持中</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>我的会议室</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(所有者)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>聊天室 - %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>聊天(%1)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>转接通话：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>广播(%1)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>取回驻留的通话</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>拉回通话</translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1 代表 %2</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2 正在为 %3 呼叫</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>号码不可用</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人号码</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>Error Adding Contact</source>
        <comment> ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>添加联系人时出错</translation>
    </message>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <comment> ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>在您的联系人列表中找到了具有相同即时消息地址的联系人(%1)。请输入其他即时消息地址以添加新联系人。</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>找到多个匹配项</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>在目录中找到多个匹配的联系人。为确保导入正确的信息，请按姓名搜索目录，然后从搜索结果中添加联系人。</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>导入信息</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>是否要用目录中的信息覆盖此联系人的信息？</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>找到匹配项</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>在目录中找到具有相同即时消息地址的匹配联系人。是否要用目录中 %1 %2 的信息覆盖此联系人的信息？</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>在目录中找到具有相同联系信息的匹配联系人。是否要用目录中 %1 %2 的信息覆盖此联系人的信息？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>是否确实要从联系人列表中移除 %1？</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>No active communications</source>
        <translation>没有活动的通信</translation>
    </message>
    <message>
        <source>Active communications</source>
        <translation>活动的通信</translation>
    </message>
</context>
<context>
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>呼叫身份：</translation>
    </message>
</context>
<context>
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>地址验证</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>是否需要更新您的地址？</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>正在等待...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>更新地址后即可继续。</translation>
    </message>
    <message>
        <source>No browser opened the page where your address is updated. Open this address in a browser:</source>
        <translation>没有浏览器打开用于更新地址的页面。请在浏览器中打开以下地址：</translation>
    </message>
    <message>
        <source>Your address could not be verified: the verification service gave no result. Please try again later.</source>
        <translation>无法验证您的地址：验证服务未返回结果。请稍后重试。</translation>
    </message>
    <message>
        <source>The verification service could not be reached. Check your network connection and try again.</source>
        <translation>无法连接到验证服务。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>Utils::LinkOpener</name>
    <message>
        <source>Unable to Open Link</source>
        <translation>无法打开链接</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder. Open it yourself:</source>
        <translation>此计算机上没有可以打开该文件夹的程序。请自行打开：</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Open this address in a browser:</source>
        <translation>此计算机上没有可以打开该链接的程序。请在浏览器中打开此地址：</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>No program on this computer could open the file. Open it yourself:</source>
        <translation>此计算机上没有可以打开该文件的程序。请自行打开：</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>添加聊天(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>聊天(&amp;C)</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>结束通话(&amp;A)</translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>添加通话(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>呼叫(&amp;A)</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>移除视频(&amp;V)</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>添加视频(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>视频通话(&amp;V)</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>结束从电话发起的通话(&amp;M)</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>从电话添加通话(&amp;M)</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>从电话呼叫(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>加入会议室(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>邀请加入我的会议室(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>查看%1</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>隐藏%1</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>复制电话号码(&amp;N)</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>设为收藏(&amp;F)</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>从收藏夹中移除(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>查看个人资料(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>编辑个人资料(&amp;E)</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>取消订阅</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>删除联系人(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>退出 %1(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>注销(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>登录(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>取消登录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>剪切(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>删除联系人(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>静音(&amp;M)</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>增大音量(&amp;U)</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>减小音量(&amp;D)</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>视频接听</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation>选择上一个标签页(&amp;R)</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation>总在最前(&amp;O)</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation>主窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>更改头像(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>清除头像(&amp;P)</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>我的会议室(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>联系人(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation>企业目录(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation>拨号盘(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>网页链接(&amp;W)</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation>团队电话(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>显示通话(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>标记为已查看(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>显示聊天(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>标记为已读(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>显示语音邮件(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>新建联系人(&amp;N)</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>新建组(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>搜索联系人(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>复制我的会议室邀请(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>通过电子邮件发送我的会议室邀请(&amp;E)</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation>显示通话中拨号盘(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>显示窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation>显示所有聊天记录</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>锁定音频会议</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>解锁音频会议</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation>查看参与者(&amp;P)</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation>隐藏参与者(&amp;P)</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>请出所有参与者</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>将所有参与者静音</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>取消所有参与者静音</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>我的个人资料</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存个人资料</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation>取消编辑</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation>将目录信息导入个人资料</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation>发送文件(&amp;F)</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation>开始共享(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation>暂停共享(&amp;P)</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>恢复共享</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation>结束共享(&amp;E)</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>共享时显示 %1(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation>允许参与者共享(&amp;A)</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation>将参与者静音</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation>取消参与者静音</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>私聊</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation>请出参与者</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>升为主持人</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>取消主持人</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>联系人(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>通话(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>对话(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>通信(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>联系人(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>组(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>行政助理(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation>共享(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation>转接到(&amp;T)</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation>发起会议(&amp;N)</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>通话(&amp;L)</translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation>聊天记录(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation>语音邮件(&amp;V)</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>个人资料(&amp;O)</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>添加到组</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>从组中移除</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation>通话安全(&amp;U)</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation>通话录制(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>我的会议室邀请(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>头像(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>取回驻留的通话(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>关闭标签页(&amp;T)</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation>选择下一个标签页(&amp;X)</translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation>全部标记为已查看 &amp;&amp; 已读(&amp;M)</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>打开标签页(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>新建联系人(&amp;W)</translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation>语音邮件(&amp;V)</translation>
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
        <translation>添加到组</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>从组中移除</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>删除联系人</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>标记为新</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>将所选项标记为已查看</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>将所选项标记为新</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除所选项</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>标记为已查看</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>添加聊天室</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>加入我的会议室</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>复制我的会议室邀请</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>通过电子邮件发送我的会议室邀请</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>配置我的会议室</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>更改头像</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>清除头像</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>将通话标记为已查看</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>将语音邮件标记为已查看</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>全部标记为已查看</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>全部标记为已读</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>You have been invited to join %1&apos;s Session.</source>
        <translation>您已受邀加入 %1 的会话。</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>在 %2 中加入 %1 的会议室。</translation>
    </message>
    <message>
        <source>Guest Participants: </source>
        <translation>访客参与者： </translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>仅音频： </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>我的会议室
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
        <translation>会议 ID：%1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>安全 PIN：%1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>主持人 PIN：%1</translation>
    </message>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1：加入我的会议室</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation>待定</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>手动脱机</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>脱机</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>手动离开</translation>
    </message>
    <message>
        <source>away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>call</source>
        <translation>通话中</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>手动有空</translation>
    </message>
    <message>
        <source>available</source>
        <translation>有空</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>座机</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>手动忙碌</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>会议中</translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation>在线状态(&amp;A)</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>在线状态规则</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>Outlook 搜索正在初始化</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>从 Outlook 获取联系人时发生未知错误</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>No contact(s) selected</source>
        <translation>未选择联系人</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>我的会议室</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>%1 的会议室</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>群聊</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 和其他 %2 人</translation>
    </message>
</context>
<context>
    <name>Utils::SendFileChooser</name>
    <message>
        <source>Send File</source>
        <translation>发送文件</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>是否删除此应用程序的所有日志文件？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>删除日志</translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation>基本日志记录</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>详细日志记录</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>发送分析数据</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>清除所有日志</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>显示日志</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>重新启动此应用程序后更改才能生效。</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>配置 URL</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>呼叫桥</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>主持人 PIN</translation>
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
        <translation>清除所有 Cookie</translation>
    </message>
    <message numerus="yes">
        <source>A PIN has at least %n digits.</source>
        <translation>
            <numerusform>PIN 至少为 %n 位数字。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>启用 Outlook 联系人搜索</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>启用 Outlook 日历</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>重新启动此应用程序后更改才能生效。</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>您未安装任何扩展。</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>已连接：%1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>供应商名称：%1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>描述：%1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>系统启动时运行此程序</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>更新密码</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>删除联系人前询问</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>删除历史记录信息前询问</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>发布位置信息前询问</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>结束通信前询问</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>开始新通话时询问是否保持当前通话</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>启用弹出错误提示</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>启用工具提示</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation>当前密码不正确</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation>新密码不能为空</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation>新密码不匹配</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>错误代码：%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Select other...</source>
        <translation>选择其他...</translation>
    </message>
    <message>
        <source>Standard ring signal</source>
        <translation>标准铃声</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>请勿打扰</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>匿名呼叫拒绝</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>呼叫转移</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>遇忙时</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>无应答时</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>不可及时</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>同时振铃</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>来电时多台设备同时振铃。</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>通话中不振铃</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>远程办公室</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>从远程电话拨打电话，使其显示为来自您的业务线路。此外，拨打您业务线路的所有来电也将在此远程电话上振铃。</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>设置号码</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>呼叫等待</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>将您选择的电话(“位置”)用作您业务电话号码和拨号方案的扩展。</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>点击拨号时提醒所有已启用的位置</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>输入 URL</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>输入的 URL 不是有效的 URL。
请向您的服务提供商核实该 URL</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Speakers (voice output)</source>
        <translation>扬声器(语音输出)</translation>
    </message>
    <message>
        <source>Microphone (voice input)</source>
        <translation>麦克风(语音输入)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>振铃设备(提醒信号)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>收到消息时播放提示音</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>捕获设备(视频)</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>视频大小</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>测试呼叫</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>打开声音文件</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>声音文件 (*.wav)</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>使用默认值</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>使用输出设备</translation>
    </message>
    <message>
        <source>No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.</source>
        <translation>没有正在运行的音频服务器：通话和声音将保持静音，音频服务器运行后即可选择设备。</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Automatic Callback</source>
        <translation>自动回拨</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>高亮呼叫</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>使用快捷键，您可以自动呼叫在屏幕文本中选中的号码。要设置快捷键，请从下方“设置热键”下拉列表中选择所需的组合。这些快捷键将覆盖应用的键盘快捷键，因此请选择未在其他地方使用的组合键。</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>设置热键</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>打开系统偏好设置</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>隐藏我的主叫号码</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>设置快捷键失败，请尝试其他组合键</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Show window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>设为总在最前</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>团队成员振铃时打开</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>线路振铃时置于前台</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>关闭窗口前始终询问</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>团队成员线路铃声</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>In</source>
        <translation>已加入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>未加入</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>打开声音文件</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>声音文件 (*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>您可以选择在线状态变化时触发的操作。仅当您未在其他位置手动设置这些操作时，才会进行这些自动更改。</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>有空</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>脱机</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>无规则</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>转移到</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>设置号码</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>静默提醒模式</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>错误：保存更改时出错。请稍后重试或与系统管理员联系</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>签入</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>您已签入，但尚未准备好接听来电。</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>您已准备好接听来电。</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>您当前无法接听来电。</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>话后处理</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>您正在进行话后处理，无法接听来电。</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>签出</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>您已签出，不会接到来电。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>您当前无法接听来电</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>未分配队列</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>启用 %1</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>转到 %1 设置以启用应用</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1 设置</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings.</source>
        <translation>无法读取您的设置，因此 %1 正在使用默认设置。</translation>
    </message>
    <message>
        <source>What could not be read was kept as:
%1</source>
        <translation>无法读取的内容已保存为：
%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>去电</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>语音邮件</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation>团队电话</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>在线状态规则</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>联系人 &amp; 日历</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>扩展设置</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>管理扩展</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>疑难解答</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>凭据</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::VoicemailPageHandler</name>
    <message>
        <source>Voicemail Service</source>
        <translation>语音邮件服务</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>将所有来电转到语音邮件</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>将占线时的来电转到语音邮件</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>将未接听的来电转到语音邮件</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>收到消息时：</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>使用统一消息</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>使用电话留言指示灯</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>将其转发到此电子邮件地址</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>设置电子邮件地址</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>通知任何新消息</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>将消息副本通过电子邮件发送到</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>按“0”转接到</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>添加号码</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>问候语前的振铃次数</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>不允许呼叫方留言</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>问候语后断开通话</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>问候语后将通话转移到</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <source>This is not a valid e-mail address.</source>
        <translation>这不是有效的电子邮件地址。</translation>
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
        <translation>即时消息地址 (xmpp)</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant ID</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>企业目录 (LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>未知凭据类型</translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation>中心</translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation>中心</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>您必须先更改密码才能登录。</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>您的密码已于 %1 天前过期。请更新密码。</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>您的密码今天过期。请更新密码。</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>您的密码将在 %1 天后过期。请更新密码。</translation>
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
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>高清</translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation>启动共享时出错。(%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>您已在共享中。请从其他客户端注销。(%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>无法连接到共享会话。(%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>开始共享时出错。(%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>请设置您的凭据</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>身份验证失败</translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation>字段为空。请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>客户端在尝试添加参与者时出错。已达到最大活动通话数。</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>客户端在尝试查找参与者时出错。未找到通话/参与者。</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>客户端在尝试添加参与者时出错。已达到最大参与者数。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>昨天 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation>中心(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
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
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>无法删除所选消息。请稍后重试或与管理员联系。</translation>
    </message>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>无法设置所选消息的状态。请稍后重试或与管理员联系。</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>配置错误</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>无法加载内容</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>网页链接</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation>确认呼叫</translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation>接听来电会将当前通话置于保持状态。是否继续？</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>呼叫失败</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>不支持紧急呼叫。请使用其他电话。</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation>加入会议室时出错</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation>%1 的会议室不可用。</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>视频通话失败</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>无法启动视频，请检查是否有其他应用程序正在使用摄像头。另请确保您的网络摄像头驱动程序是最新的。</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation>将 %1 添加到会议失败。请稍后重试，或与服务提供商联系以了解详细信息。</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation>呼叫到电话失败！</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>音频设备错误</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>无法检测到可用的音频设备。请确认您的音频设备已连接且工作正常。</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>输出设备错误</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>无法检测到可用的输出设备。请确认您的音频设备已连接且工作正常。</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>输入设备错误</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>无法检测到可用的输入设备。请确认您的音频设备已连接且工作正常。</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>音频设备错误</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>不支持当前输出设备。请检查设备设置，确保采样率不超过 96 kHz，或更换输出设备。</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>转接通话时出错</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>转接通话时出错。请检查号码，然后重试。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>私人聊天室</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>此私人聊天室仅限成员进入。由于您不是此聊天室的成员，因此无法加入。</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>加入聊天室时出错</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>您已被禁止进入该聊天室，无法加入</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>编辑聊天室时出错</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>您不是此聊天室的所有者。只有所有者才能编辑聊天室。</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>删除聊天室时出错</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>您不是此聊天室的所有者。只有所有者才能删除聊天室。</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation>无法将以下人员添加到会话，因为他们没有即时消息地址：</translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation>添加人员时出错</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>发送消息时出错</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>由于网络问题，您的消息无法发送。因此，某些聊天消息可能不会显示在历史记录中。</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>无法加入</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>您选择的聊天室似乎尚未配置。给您带来不便，敬请谅解。</translation>
    </message>
</context>
<context>
    <name>Utils::ZorvUrlHandler</name>
    <message>
        <source>Join Room</source>
        <translation>加入会议室</translation>
    </message>
    <message>
        <source>Do you want to join %1&apos;s room?</source>
        <translation>是否要加入 %1 的会议室？</translation>
    </message>
    <message>
        <source>Failed to Join Room</source>
        <comment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>加入会议室失败</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <comment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>由于网络连接问题，加入 %1 的会议室失败。请在连接恢复后重试</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No web links are set up.</source>
        <translation>未设置网页链接。</translation>
    </message>
    <message>
        <source>Loading web links…</source>
        <translation>正在加载网页链接…</translation>
    </message>
    <message>
        <source>The web link opens outside this window.</source>
        <translation>网页链接将在此窗口外打开。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>群聊</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>需要密码才能进入此聊天室</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>密码不正确</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑组</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>输入组名</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>编辑组名</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>调试控制台</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>保持窗口总在最前</translation>
    </message>
    <message>
        <source>Stanza</source>
        <translation>节</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>YrmShareSelector</name>
    <message>
        <source>Display %1</source>
        <translation>显示器 %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>正在加载预览</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>选择显示器或应用程序</translation>
    </message>
    <message>
        <source>Share display: %1 %2</source>
        <translation>共享显示器：%1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Share application: %1 %2</source>
        <translation>共享应用程序：%1 %2</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>您也可以选择仅共享单个应用。现在启动一个应用即可在此处看到该选项。</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>注意：无法共享已最小化的窗口。请重新打开窗口以选择它。</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>所有者已禁止参与者共享。共享仅供查看。</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>开始共享</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Or a Single Window</source>
        <translation>或单个窗口</translation>
    </message>
    <message>
        <source>Share window: %1 %2</source>
        <translation>共享窗口：%1 %2</translation>
    </message>
    <message>
        <source>No window can be shared on its own now.</source>
        <translation>目前没有可以单独共享的窗口。</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>复选框</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
</context>
</TS>
